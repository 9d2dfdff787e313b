/*
 * Applies the drawing's rules: each tick reseeds the generator and picks a group index. The
 * rotation then maps every group to a position starting from that group, and each position gets a
 * room, backup or bye label.
 */
#include "hallshow/core/drawing_rules.h"

#include "hallshow/core/list_layout.h"
#include "shared/gbk.h"

namespace orvane::hallshow {

int drawFirstGroup(LcgRandom& generator, SeedSource& seeds, int groupCount) {
    generator.reseed(seeds.next());
    return static_cast<int>(generator.below(static_cast<std::uint32_t>(groupCount)));
}

int positionOf(int d, int firstGroup, int groupCount) {
    // C++ % keeps the sign of the dividend, so a negative remainder is wrapped: with G 6 and
    // firstGroup 4, d 5 gives position 1 and d 1 gives -4, then 2, so position 3.
    int m = (d - 1 - firstGroup) % groupCount;
    if (m < 0) m += groupCount;
    return m + 1;
}

std::string positionLabel(int p, int roomCount, int backupRoomCount) {
    if (p <= roomCount) return centredNumber(p, 5);
    // With 3 rooms and 1 backup, p 4 is labelled backup 1 and p 6 is labelled bye 2.
    if (p <= roomCount + backupRoomCount) return gbk::lit("备用") + std::to_string(p - roomCount);
    return gbk::lit("轮空") + std::to_string(p - roomCount - backupRoomCount);
}

std::vector<std::string> roomLabelsFor(int firstGroup, int roomCount, int backupRoomCount,
                                       int groupCount) {
    std::vector<std::string> labels;
    labels.reserve(groupCount);
    for (int d = 1; d <= groupCount; ++d) {
        labels.push_back(
            positionLabel(positionOf(d, firstGroup, groupCount), roomCount, backupRoomCount));
    }
    return labels;
}

int revealIntervalMs(int groupCount) {
    // Integer division, so 6 groups give 400 ms; a zero or negative count falls back to 2400.
    return groupCount > 0 ? 2400 / groupCount : 2400;
}

}  // namespace orvane::hallshow
