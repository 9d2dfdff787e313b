#pragma once
// The rules of the public drawing: which group the generator picks, the
// millstone rotation from the chosen group, and the labels it gives.

#include <cstdint>
#include <string>
#include <vector>

#include "shared/random.h"

namespace orvane::hallshow {

// One tick of the drawing: re-seed, then draw the index of the highlighted
// group, 0..groupCount - 1.
int drawFirstGroup(LcgRandom& generator, SeedSource& seeds, int groupCount);

// Position (1..G) of group d (1..G) when group firstGroup + 1 takes position 1.
int positionOf(int d, int firstGroup, int groupCount);

// Label of position p: the room number in a five-character field, 备用n or 轮空n (GBK).
std::string positionLabel(int p, int roomCount, int backupRoomCount);

// Labels of groups 1..G after a drawing that stopped on firstGroup + 1.
std::vector<std::string> roomLabelsFor(int firstGroup, int roomCount, int backupRoomCount,
                                       int groupCount);

// Milliseconds between two labels of the reveal: 2400 div G.
int revealIntervalMs(int groupCount);

// Drawing tick interval in milliseconds.
inline constexpr int kDrawingTickMs = 25;

}  // namespace orvane::hallshow
