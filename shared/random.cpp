/*
 * Provides seeds taken from steady-clock ticks through one shared function-static source.
 */
#include "shared/random.h"

#include <chrono>

namespace orvane {

std::uint32_t CounterSeedSource::next() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The cast keeps only the low 32 bits of the tick count.
    return static_cast<std::uint32_t>(ticks);
}

SeedSource& counterSeedSource() {
    static CounterSeedSource source;
    return source;
}

}  // namespace orvane
