/*
 * Scales a timer interval by timerScale, capped at 2,000,000,000 ms.
 */
#include "hallshow/shell/show_services.h"

namespace orvane::hallshow {

int scaledInterval(const ShowServices& services, int ms) {
    const double v = ms * services.timerScale;
    return v > 2e9 ? 2000000000 : static_cast<int>(v);
}

}  // namespace orvane::hallshow
