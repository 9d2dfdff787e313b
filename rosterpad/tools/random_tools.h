#pragma once
// Random same-sex ordering, random opposite-sex pairing ("随机智能排序") and
// the memory point ("记忆功能").
//
// The window calls runRandomTool from onRandomToolRequested with the
// target code of the selection feedback, the mode of sameSexShuffleRadio /
// oppositeSexPairsRadio, the women-first choice and counterSeedSource(). When it
// returns true the window, with its cells-changed guard set around the call,
// records the new arrangement as one undo step and calls markModified
// (modified, whatever the outcome of the draw). False (target 0) means nothing
// happened.
//
// The memory point is a MemoryPoints value beside the document: clear() on
// New and Open; store() from onRememberRequested (table, log and Save stay
// as they are; show label() in memoryLabel and enable restoreMemoryButton
// while canRestore()); from onRestoreMemoryRequested ask restoreQuestion(label
// text) with the caption restoreCaption(), OK / Cancel and the exclamation
// icon, and on OK call restore(), record it as one undo step and call
// markModified. Cancel changes nothing.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "shared/random.h"

namespace orvane::tools {

// A random permutation of list: the generator is re-seeded from seeds at every
// call, then each step draws one of the remaining items (index below the
// remaining count) and moves it to the result.
template <class T>
std::vector<T> shuffled(std::vector<T> source, SeedSource& seeds) {
    LcgRandom random(seeds.next());
    std::vector<T> result;
    result.reserve(source.size());
    while (!source.empty()) {
        const auto i = random.below(static_cast<std::uint32_t>(source.size()));
        result.push_back(std::move(source[i]));
        source.erase(source.begin() + i);
    }
    return result;
}

enum class RandomMode { SameSex, OppositeSexPairs };

// Shuffles rows 1..N of one teacher column keeping the marks in blocks:
// women, men, then unmarked and empty cells (men first when womenFirst is
// false), each block shuffled on its own (women, men, others in that order).
void shuffleColumn(ExamDocument& doc, int column, bool womenFirst, SeedSource& seeds);

// Keeps column 2 and gives every row a school-B entry, as many of the
// opposite sex as the numbers allow: for a woman a man, else an unmarked
// teacher, else a woman; for a man a woman, else unmarked, else a man; for an
// unmarked or empty school-A cell an unmarked teacher, else a woman, else a
// man. The school-A women are served first, then the men, then the unmarked
// rows, each in a random order, from school-B groups shuffled first: the
// result is uniformly random among the pairings with the most opposite-sex
// pairs that keep these preferences.
void pairRandomly(ExamDocument& doc, SeedSource& seeds);

// The run button: pairing (whatever the target, but not for target 0) or
// same-sex ordering of the target's columns, each on its own. Returns whether
// the table was rewritten.
bool runRandomTool(ExamDocument& doc, int targetCode, RandomMode mode, bool womenFirst,
                   SeedSource& seeds);

// Captions of the mode switch: the run button's and the group box's.
std::string randomToolButtonCaption(RandomMode mode);  // "同性随机排序" / "异性随机搭配"
std::string randomToolGroupCaption(
    RandomMode mode);  // "随机智能排序 <光标所在列>" / "随机智能排序"

// "YYYY.MM.DD HH:MM:SS" in local time, e.g. "2024.03.05 14:07:09".
std::string memoryPointTime(std::time_t t);

struct MemoryPoint {
    std::vector<Teacher> schoolA;  // item i is row i + 1 of column 2
    std::vector<Teacher> schoolB;  // the same for column 3
    std::time_t taken = 0;
};

class MemoryPoints {
  public:
    // No memory: after start, New and Open.
    void clear() { point_.reset(); }
    bool canRestore() const { return point_.has_value(); }
    const std::optional<MemoryPoint>& point() const { return point_; }

    // Replaces the memory with both teacher columns, taken at now.
    void store(const ExamDocument& doc, std::time_t now);

    // "尚无记忆", or "记忆点: " followed by memoryPointTime of the point.
    std::string label() const;

    // Writes the stored entries back into both columns. A point taken before
    // the group count changed restores the rows both have; rows the point
    // does not cover keep what they hold. The point stays for another restore.
    // Returns false (and changes nothing) while there is no memory.
    bool restore(ExamDocument& doc) const;

    static std::string restoreCaption();  // "提醒,恢复到记忆点"
    // The question for the label text shown: every "记忆点: " is removed and the
    // rest is set in the fixed text as the time of the point.
    static std::string restoreQuestion(std::string_view labelText);

  private:
    std::optional<MemoryPoint> point_;
};

}  // namespace orvane::tools
