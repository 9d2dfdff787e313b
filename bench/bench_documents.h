#pragma once
// Documents of realistic size for the benchmarks: 210 groups of Chinese names
// with a spread of surnames, given names and marks.

#include <string>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "shared/gbk.h"

namespace orvane::bench {

// The n-th of a fixed, varied list of names (GBK).
inline std::string sampleName(int n) {
    static const std::vector<std::string> surnames = [] {
        std::vector<std::string> s;
        for (const char* u :
             {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐",   "孙",   "胡",
              "朱", "高", "林", "何", "郭", "马", "罗", "梁", "宋", "郑", "谢",   "韩",   "唐",
              "冯", "于", "董", "萧", "程", "曹", "袁", "邓", "许", "傅", "欧阳", "司马", "诸葛"})
            s.push_back(gbk::lit(u));
        return s;
    }();
    static const std::vector<std::string> given = [] {
        std::vector<std::string> s;
        for (const char* u : {"芳", "伟", "秀英", "敏",   "静",   "丽",   "强",   "磊",  "军",
                              "洋", "勇", "艳",   "杰",   "娟",   "涛",   "明",   "超",  "秀兰",
                              "霞", "平", "刚",   "桂英", "志远", "晓东", "海燕", "建国"})
            s.push_back(gbk::lit(u));
        return s;
    }();
    const auto i = static_cast<std::size_t>(n);
    return surnames[(i * 7) % surnames.size()] + given[(i * 11 + i / 5) % given.size()];
}

// A document of g groups, r regular and b backup rooms.
inline ExamDocument sampleDocument(int g = 210, int r = 200, int b = 5) {
    ExamDocument doc = newDocument();
    doc.settings.examName = gbk::lit("二〇二六年春季学期期末统一考试");
    doc.settings.chiefExaminer = gbk::lit("王主考");
    doc.settings.deputyChiefExaminers = gbk::lit("李副主考 张副主考");
    doc.settings.roomCount = r;
    doc.settings.backupRoomCount = b;
    doc.settings.groupCount = g;
    resizeRows(doc, g);
    for (int n = 1; n <= g; ++n) {
        doc.teacher(n, 2) = {sampleName(2 * n), n % 3 ? SexMark::Male : SexMark::Female};
        doc.teacher(n, 3) = {sampleName(2 * n + 1), n % 4 ? SexMark::Female : SexMark::Unmarked};
    }
    return doc;
}

}  // namespace orvane::bench
