#pragma once
// Small tables for the table-editing tests. Names are written in UTF-8 in the
// tests and stored as GBK, as the window stores them.

#include <string>
#include <string_view>

#include "rosterpad/document/exam_document.h"
#include "shared/gbk.h"

namespace orvane::table::testing {

inline ExamDocument tableWithRows(int n) {
    ExamDocument doc = newDocument();
    resizeRows(doc, n);
    for (int r = 1; r <= n; ++r)
        doc.rows[static_cast<std::size_t>(r - 1)].roomLabel = "R" + std::to_string(r);
    return doc;
}

inline void put(ExamDocument& doc, int row, int column, std::string_view utf8Name,
                SexMark mark = SexMark::Unmarked) {
    doc.teacher(row, column) = Teacher{gbk::lit(utf8Name), mark};
}

inline std::string nameAt(const ExamDocument& doc, int row, int column) {
    return gbk::toUtf8(doc.teacher(row, column).name);
}

inline SexMark markAt(const ExamDocument& doc, int row, int column) {
    return doc.teacher(row, column).mark;
}

}  // namespace orvane::table::testing
