/*
 * Checks the random tools on small two-column documents: shuffled, shuffleColumn, runRandomTool in
 * its SameSex and OppositeSexPairs modes, pairRandomly, and the MemoryPoints snapshot. Randomness
 * comes from a SeedList of fixed seeds, one taken per shuffle. Some tests therefore pin exact
 * orders, while others loop over many spread seeds and check only properties: which marks share a
 * row, that every entry lands exactly once, and that group numbers and room labels stay. The
 * memory-point tests store both columns with a time and restore them, including into documents
 * whose row count has since changed.
 */
#include "rosterpad/tools/random_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/support/seed_list.h"
#include "tool_fixtures.h"

namespace orvane::tools {
namespace {

using namespace fixtures;

using test_support::SeedList;

// Well-spread seeds, as a high-resolution counter gives them.
std::uint32_t spreadSeed(std::uint32_t i) {
    // Multiplies by an odd constant so that consecutive i spread across the 32-bit range; the
    // arithmetic wraps modulo 2^32.
    return i * 2654435761u + 12345u;
}

// Sorts by name, then by mark, so two columns can be compared as multisets whatever their order.
std::vector<Entry> sorted(std::vector<Entry> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Each call takes the next seed and reseeds, so the same input gives two different orders and the
// list reports 2 seeds taken.
TEST(RandomOrder, ShufflesWithTheGeneratorReseededAtEveryCall) {
    const std::vector<char> input = {'a', 'b', 'c', 'd', 'e'};
    SeedList seeds({0x12345678u, 20240305u});
    EXPECT_EQ(shuffled(input, seeds), (std::vector<char>{'d', 'b', 'e', 'c', 'a'}));
    EXPECT_EQ(shuffled(input, seeds), (std::vector<char>{'c', 'a', 'e', 'b', 'd'}));
    EXPECT_EQ(seeds.taken(), 2u);
    // An empty input comes back empty.
    EXPECT_EQ(shuffled(std::vector<char>{}, seeds), std::vector<char>{});
}

// With true, column 2 is grouped women, men, then unmarked; each block is shuffled with its own
// seed, three seeds for three blocks, and the empty cell stays inside the unmarked block.
TEST(SameSexOrdering, KeepsMarkBlocksAndShufflesEachWithItsOwnSeed) {
    const std::vector<Entry> col = {{"W1", F}, {"M1", M}, {"U1", U}, {"W2", F},
                                    {"", U},   {"M2", M}, {"W3", F}, {"U2", U}};
    ExamDocument doc = docWithColumns(col, col);
    const ExamDocument before = doc;
    SeedList seeds({0x12345678u, 0xDEADBEEFu, 0xCAFEBABEu});
    ASSERT_TRUE(runRandomTool(doc, 2, RandomMode::SameSex, true, seeds));
    EXPECT_EQ(
        column(doc, 2),
        (std::vector<Entry>{
            {"W3", F}, {"W1", F}, {"W2", F}, {"M1", M}, {"M2", M}, {"U1", U}, {"U2", U}, {"", U}}));
    // Target 2 leaves column 3, a copy of the same entries, as it was.
    EXPECT_EQ(column(doc, 3), col);
    EXPECT_EQ(doc.rows[0].roomLabel, before.rows[0].roomLabel);

    // Men first, and target 5 treats each column on its own.
    ExamDocument both = docWithColumns(col, {{"b1", M}, {"b2", F}, {"b3", M}});
    // false puts men first, so column 2 rows 0 to 7 are 2 men, 3 women and then 3 unmarked.
    ASSERT_TRUE(runRandomTool(both, 5, RandomMode::SameSex, false, seeds));
    const std::vector<Entry> a = column(both, 2);
    EXPECT_EQ(sorted(a), sorted(col));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a[i].second, (i < 2 ? M : i < 5 ? F : U)) << i;
    const std::vector<Entry> b = column(both, 3);
    EXPECT_EQ(b[0].second, M);
    EXPECT_EQ(b[1].second, M);
    EXPECT_EQ(b[2], (Entry{"b2", F}));
    // Column 3 had three entries, and the fixture pads it to 8 rows with empty unmarked cells,
    // which land in the unmarked block at the end.
    for (int i = 3; i < 8; ++i) EXPECT_EQ(b[i], (Entry{"", U}));
}

// Over 50 seeds the one empty cell among four unmarked rows must reach every row at least once, so
// empties are shuffled with the unmarked names and not pushed to the end.
TEST(SameSexOrdering, MixesEmptyCellsAmongTheUnmarkedAcrossSeeds) {
    ExamDocument doc = docWithColumns({{"U1", U}, {"", U}, {"U2", U}, {"U3", U}});
    std::set<int> emptyRows;
    for (std::uint32_t i = 0; i < 50; ++i) {
        ExamDocument d = doc;
        SeedList seeds({spreadSeed(i)});
        shuffleColumn(d, 2, true, seeds);
        for (int row = 1; row <= 4; ++row) {
            if (d.teacher(row, 2).name.empty()) emptyRows.insert(row);
        }
    }
    EXPECT_EQ(emptyRows.size(), 4u);
}

// Target 0 returns false in both modes, changes no row and takes no seed.
TEST(RandomTools, TargetZeroDoesNothingInEitherMode) {
    ExamDocument doc = docWithColumns({{"甲", F}, {"乙", M}}, {{"丙", M}, {"丁", F}});
    const ExamDocument before = doc;
    SeedList seeds({1});
    EXPECT_FALSE(runRandomTool(doc, 0, RandomMode::SameSex, true, seeds));
    EXPECT_FALSE(runRandomTool(doc, 0, RandomMode::OppositeSexPairs, true, seeds));
    EXPECT_EQ(doc.rows, before.rows);
    EXPECT_EQ(seeds.taken(), 0u);
}

// Each school-A row gets a partner by its mark: woman a1 gets a man, man a2 gets W1, woman a3 gets
// the other man, and the unmarked row gets U1; the seeds decide which man goes to row 1.
TEST(RandomPairing, ListedCaseWithFixedSeeds) {
    ExamDocument doc = docWithColumns({{"a1", F}, {"a2", M}, {"a3", F}, {"", U}},
                                      {{"M1", M}, {"W1", F}, {"M2", M}, {"U1", U}});
    // Women, men, others are shuffled in that order.
    SeedList seeds({1u, 0x12345678u, 1u});
    ASSERT_TRUE(runRandomTool(doc, 3, RandomMode::OppositeSexPairs, true, seeds));
    EXPECT_EQ(column(doc, 3), (std::vector<Entry>{{"M2", M}, {"W1", F}, {"M1", M}, {"U1", U}}));
}

struct PairingCase {
    std::vector<Entry> a, b;
    // Per row, the school-B entries that row may receive.
    std::vector<std::set<std::string>> allowed;
};

// Over 100 seed triples every row must stay within its allowed set, and row 1 must see both men.
TEST(RandomPairing, ListedCaseOverManySeeds) {
    const PairingCase c = {{{"a1", F}, {"a2", M}, {"a3", F}, {"a4", U}},
                           {{"M1", M}, {"M2", M}, {"W1", F}, {"U1", U}},
                           {{"M1", "M2"}, {"W1"}, {"M1", "M2"}, {"U1"}}};
    std::set<std::string> firstRowSeen;
    for (std::uint32_t i = 0; i < 100; ++i) {
        ExamDocument doc = docWithColumns(c.a, c.b);
        SeedList seeds({spreadSeed(3 * i), spreadSeed(3 * i + 1), spreadSeed(3 * i + 2)});
        pairRandomly(doc, seeds);
        const std::vector<Entry> b = column(doc, 3);
        for (std::size_t row = 0; row < b.size(); ++row) {
            EXPECT_TRUE(c.allowed[row].count(b[row].first))
                << "row " << row + 1 << " got " << b[row].first;
        }
        firstRowSeen.insert(b[0].first);
    }
    EXPECT_EQ(firstRowSeen.size(), 2u);  // both men take turns at row 1
}

// Counts rows where columns 2 and 3 hold one woman and one man, in either order.
int oppositePairs(const ExamDocument& doc) {
    int n = 0;
    for (int row = 1; row <= doc.rowCount(); ++row) {
        const SexMark a = doc.teacher(row, 2).mark, b = doc.teacher(row, 3).mark;
        n += (a == F && b == M) || (a == M && b == F);
    }
    return n;
}

// Counts rows where both columns carry the same F or M mark; unmarked pairs are not counted.
int sameSexPairs(const ExamDocument& doc) {
    int n = 0;
    for (int row = 1; row <= doc.rowCount(); ++row) {
        const SexMark a = doc.teacher(row, 2).mark;
        n += a != U && a == doc.teacher(row, 3).mark;
    }
    return n;
}

// Every seed must reach the same counts whatever the row order. In the third case woman a2 chooses
// first, finds no man and takes U1, which leaves W1 to the unmarked a1, giving 0 opposite-sex and
// 0 same-sex rows.
TEST(RandomPairing, ReachesTheMostOppositePairsWhateverTheRowOrder) {
    struct Case {
        const char* what;
        std::vector<Entry> a, b;
        int opposite, sameSex;
    };
    const std::vector<Case> cases = {
        {"unmarked row above a man", {{"a1", U}, {"a2", M}}, {{"W", F}, {"M", M}}, 1, 0},
        {"two unmarked rows above a woman and a man",
         {{"a1", U}, {"a2", U}, {"a3", F}, {"a4", M}},
         {{"M1", M}, {"W1", F}, {"W2", F}, {"M2", M}},
         2,
         0},
        {"unmarked row above a woman takes the woman, not the unmarked teacher",
         {{"a1", U}, {"a2", F}},
         {{"U1", U}, {"W1", F}},
         0,
         0},
        {"three women, one man",
         {{"a1", F}, {"a2", F}, {"a3", F}},
         {{"W1", F}, {"M1", M}, {"W2", F}},
         1,
         2},
    };
    for (const Case& c : cases) {
        for (std::uint32_t i = 0; i < 50; ++i) {
            ExamDocument doc = docWithColumns(c.a, c.b);
            SeedList seeds({spreadSeed(i), spreadSeed(i + 100)});
            pairRandomly(doc, seeds);
            EXPECT_EQ(oppositePairs(doc), c.opposite) << c.what;
            EXPECT_EQ(sameSexPairs(doc), c.sameSex) << c.what;
            EXPECT_EQ(sorted(column(doc, 3)), sorted(c.b)) << c.what;
        }
    }
}

// 70 of the 300 runs leaves slack below the even share of 100, yet fails if the man always went to
// the same row.
TEST(RandomPairing, AScarcePartnerLandsOnAnyRowOfItsClass) {
    // One man for three school-A women: each row gets him about a third of the time.
    std::map<int, int> rowOfTheMan;
    for (std::uint32_t i = 0; i < 300; ++i) {
        ExamDocument doc =
            docWithColumns({{"a1", F}, {"a2", F}, {"a3", F}}, {{"W1", F}, {"M1", M}, {"W2", F}});
        SeedList seeds({spreadSeed(2 * i), spreadSeed(2 * i + 1)});
        pairRandomly(doc, seeds);
        for (int row = 1; row <= 3; ++row) rowOfTheMan[row] += doc.teacher(row, 3).mark == M;
    }
    for (int row = 1; row <= 3; ++row) EXPECT_GE(rowOfTheMan[row], 70) << "row " << row;
}

TEST(RandomPairing, EveryEntryLandsOnceAndEachClassGetsTheGroupsItsPreferencesGive) {
    const std::vector<Entry> a = {{"a1", F}, {"a2", F},  {"a3", M},  {"", U},
                                  {"a5", F}, {"a6", M},  {"a7", U},  {"a8", F},
                                  {"a9", F}, {"a10", M}, {"a11", F}, {"a12", U}};
    const std::vector<Entry> b = {{"b1", M},   {"b2", U},  {"b3", F},  {"b4", M},
                                  {"", U},     {"b6", F},  {"b7", M},  {"b8, 一", U},
                                  {"b9 x", F}, {"b10", M}, {"b11", U}, {"b12", F}};
    const ExamDocument original = docWithColumns(a, b);
    // Women, then men, then unmarked rows take the first group still holding
    // someone in their order of preference.
    std::map<SexMark, int> left;
    // Greedy expectation: column 3 has 4 men, 4 women and 4 unmarked. Six women take the 4 men and
    // then 2 unmarked; three men take 3 women; three unmarked take the 2 remaining unmarked and
    // then 1 woman. This gives F-M 4, F-U 2, M-F 3, U-U 2, U-F 1.
    for (const Entry& e : b) ++left[e.second];
    std::map<std::pair<SexMark, SexMark>, int> expected;
    for (SexMark markA : {F, M, U}) {
        const std::vector<SexMark> choice = markA == F   ? std::vector<SexMark>{M, U, F}
                                            : markA == M ? std::vector<SexMark>{F, U, M}
                                                         : std::vector<SexMark>{U, F, M};
        for (const Entry& e : a) {
            if (e.second != markA) continue;
            const SexMark got =
                *std::find_if(choice.begin(), choice.end(), [&](SexMark m) { return left[m] > 0; });
            --left[got];
            ++expected[{markA, got}];
        }
    }
    std::set<std::string> firstRow;
    for (std::uint32_t i = 0; i < 200; ++i) {
        ExamDocument doc = original;
        SeedList seeds({spreadSeed(3 * i), spreadSeed(3 * i + 1), spreadSeed(3 * i + 2)});
        pairRandomly(doc, seeds);
        // Column 2 never moves; only column 3 is rearranged, and the group number and room label
        // of each row stay.
        EXPECT_EQ(column(doc, 2), a);
        EXPECT_EQ(sorted(column(doc, 3)), sorted(b));
        std::map<std::pair<SexMark, SexMark>, int> got;
        for (int row = 1; row <= doc.rowCount(); ++row) {
            EXPECT_EQ(doc.rows[row - 1].groupNumber, original.rows[row - 1].groupNumber);
            EXPECT_EQ(doc.rows[row - 1].roomLabel, original.rows[row - 1].roomLabel);
            ++got[{doc.teacher(row, 2).mark, doc.teacher(row, 3).mark}];
        }
        EXPECT_EQ(got, expected);
        firstRow.insert(gbk::toUtf8(doc.teacher(1, 3).name));
    }
    EXPECT_GE(firstRow.size(), 3u);  // the school-B men take turns at row 1
}

// tm_isdst = -1 lets mktime decide daylight saving itself, so the label later shows the same
// wall-clock fields that were passed in.
std::time_t localTime(int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Without a stored point nothing can be restored; storing leaves the document untouched, and the
// label then shows the given time as year.month.day hour:minute:second.
TEST(MemoryPoint, StoresLabelsAndAsksWithTheTimeOfThePoint) {
    MemoryPoints memory;
    EXPECT_FALSE(memory.canRestore());
    EXPECT_EQ(gbk::toUtf8(memory.label()), "尚无记忆");

    ExamDocument doc = docWithColumns({{"王 芳,甲", F}, {"李强", M}}, {{"陈静", U}, {"", U}});
    const ExamDocument before = doc;
    memory.store(doc, localTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(doc.rows, before.rows);
    EXPECT_TRUE(memory.canRestore());
    EXPECT_EQ(gbk::toUtf8(memory.label()), "记忆点: 2024.03.05 14:07:09");
    EXPECT_EQ(gbk::toUtf8(MemoryPoints::restoreCaption()), "提醒,恢复到记忆点");
    // The question embeds the label's time, padded with spaces and CRLF line breaks.
    EXPECT_EQ(gbk::toUtf8(MemoryPoints::restoreQuestion(memory.label())),
              "甲乙两校的监考教师数据和顺序,将恢复到       \r\n\r\n"
              "           2024.03.05 14:07:09\r\n\r\n"
              "           这个记忆点当时的状态");

    // clear drops the point, and restore then returns false.
    memory.clear();
    EXPECT_FALSE(memory.canRestore());
    EXPECT_FALSE(memory.restore(doc));
}

TEST(MemoryPoint, RestoresBothColumnsAgainAndAgainAndCopesWithAnotherRowCount) {
    const std::vector<Entry> a = {{"王 芳,甲", F}, {"李强", M}, {"", U}};
    const std::vector<Entry> b = {{"陈静", U}, {"张伟", M}, {"赵", F}};
    ExamDocument doc = docWithColumns(a, b);
    MemoryPoints memory;
    // The time only feeds the label, which this test does not read, so 0 is enough.
    memory.store(doc, 0);

    SeedList seeds({spreadSeed(1), spreadSeed(2), spreadSeed(3)});
    runRandomTool(doc, 5, RandomMode::SameSex, false, seeds);
    // restore brings back both columns after the shuffle, and again after setColumn overwrites
    // one, so a point can be restored more than once.
    ASSERT_TRUE(memory.restore(doc));
    EXPECT_EQ(column(doc, 2), a);
    EXPECT_EQ(column(doc, 3), b);
    setColumn(doc, 2, {{"x", M}});
    ASSERT_TRUE(memory.restore(doc));
    EXPECT_EQ(column(doc, 2), a);

    // Fewer rows now: the rows the table has.
    resizeRows(doc, 2);
    setColumn(doc, 3, {{"x", M}, {"y", F}});
    ASSERT_TRUE(memory.restore(doc));
    EXPECT_EQ(column(doc, 2), (std::vector<Entry>{a[0], a[1]}));
    EXPECT_EQ(column(doc, 3), (std::vector<Entry>{b[0], b[1]}));

    // More rows now: the rows without a stored entry keep theirs.
    resizeRows(doc, 4);
    setColumn(doc, 2, {{"p", M}, {"q", M}, {"r", M}, {"s", F}});
    setColumn(doc, 3, {{"t", M}, {"u", M}, {"v", M}, {"w", F}});
    ASSERT_TRUE(memory.restore(doc));
    EXPECT_EQ(column(doc, 2), (std::vector<Entry>{a[0], a[1], a[2], {"s", F}}));
    EXPECT_EQ(column(doc, 3), (std::vector<Entry>{b[0], b[1], b[2], {"w", F}}));
}

// The captions are kept as GBK and compared after conversion to UTF-8; only the same-sex group
// caption names the cursor's column.
TEST(RandomTools, ModeCaptions) {
    EXPECT_EQ(gbk::toUtf8(randomToolButtonCaption(RandomMode::SameSex)), "同性随机排序");
    EXPECT_EQ(gbk::toUtf8(randomToolButtonCaption(RandomMode::OppositeSexPairs)), "异性随机搭配");
    EXPECT_EQ(gbk::toUtf8(randomToolGroupCaption(RandomMode::SameSex)),
              "随机智能排序 <光标所在列>");
    EXPECT_EQ(gbk::toUtf8(randomToolGroupCaption(RandomMode::OppositeSexPairs)), "随机智能排序");
}

}  // namespace
}  // namespace orvane::tools
