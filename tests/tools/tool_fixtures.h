#pragma once
// Small documents for the tool tests; names are written in UTF-8 here and
// kept as GBK in the document.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/document/room_labels.h"
#include "shared/atomic_file.h"
#include "shared/gbk.h"

namespace orvane::tools::fixtures {

inline constexpr SexMark F = SexMark::Female;
inline constexpr SexMark M = SexMark::Male;
inline constexpr SexMark U = SexMark::Unmarked;

// (UTF-8 name, mark)
using Entry = std::pair<std::string, SexMark>;

// A labelled document of n groups: n - 1 rooms and one idle group.
inline ExamDocument docWithRows(int n) {
    ExamDocument doc = newDocument();
    doc.settings.roomCount = n - 1;
    doc.settings.backupRoomCount = 0;
    doc.settings.groupCount = n;
    resizeRows(doc, n);
    applyNumbering(doc);
    return doc;
}

inline void setColumn(ExamDocument& doc, int column, const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        doc.teacher(static_cast<int>(i) + 1, column) = {gbk::lit(entries[i].first),
                                                        entries[i].second};
    }
}

inline ExamDocument docWithColumns(const std::vector<Entry>& a, const std::vector<Entry>& b = {}) {
    ExamDocument doc = docWithRows(static_cast<int>(std::max(a.size(), b.size())));
    setColumn(doc, 2, a);
    setColumn(doc, 3, b);
    return doc;
}

// The column as (UTF-8 name, mark), rows 1..N.
inline std::vector<Entry> column(const ExamDocument& doc, int col) {
    std::vector<Entry> out;
    for (int row = 1; row <= doc.rowCount(); ++row) {
        const Teacher& t = doc.teacher(row, col);
        out.emplace_back(gbk::toUtf8(t.name), t.mark);
    }
    return out;
}

// The document of the worked export files in tests/data/tools: four groups
// over two rooms and a backup room, numbered from 95; the names hold a
// full-width blank, a comma, a double quote, markup and empty cells.
inline ExamDocument exportFixtureDoc() {
    ExamDocument doc = newDocument();
    doc.settings.examName = gbk::lit("  期末考试 ");
    doc.settings.schoolBName = gbk::lit("乙校");
    doc.settings.roomCount = 2;
    doc.settings.backupRoomCount = 1;
    doc.settings.groupCount = 4;
    doc.settings.startNumber = 95;
    resizeRows(doc, 4);
    applyNumbering(doc);
    setColumn(doc, 2, {{"王　芳", F}, {"张伟", M}, {"", U}, {"A&B <i>", U}});
    setColumn(doc, 3, {{"陈静", U}, {"李强,二", M}, {"O\"Neil", F}, {"", U}});
    return doc;
}

// The same with markup in the exam name and a school name, for export.html.
inline ExamDocument exportFixtureHtmlDoc() {
    ExamDocument doc = exportFixtureDoc();
    doc.settings.examName = gbk::lit("  期末考试 <A&B> ");
    doc.settings.schoolBName = gbk::lit("乙校<b>");
    return doc;
}

// The worked export file `name` in tests/data/tools; a file that cannot be
// read fails the test.
inline std::string expected(const std::string& name) {
    const ReadResult r = readWholeFile(std::string(ORVANE_TEST_DATA) + "/tools/" + name);
    EXPECT_TRUE(r.ok()) << name;
    return r.bytes.value_or("");
}

}  // namespace orvane::tools::fixtures
