#pragma once
// How orvane reports an invigilation file that hallshow would refuse.

#include <ostream>

#include "hallshow/core/show_document.h"
#include "shared/gbk.h"

namespace orvane::cli {

// "incomplete: ITEM" or "unreadable: WHY", one line.
inline void reportRefusedShowFile(const hallshow::LoadResult& r, std::ostream& os) {
    if (r.status == hallshow::LoadStatus::Incomplete) {
        os << "incomplete: " << gbk::toUtf8(r.missingItem) << "\n";
    } else {
        os << "unreadable: " << r.error << "\n";
    }
}

}  // namespace orvane::cli
