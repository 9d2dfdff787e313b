#pragma once
// Invigilation files for hallshow tests, built from UTF-8 INI lines.

#include <string>
#include <string_view>
#include <vector>

#include "shared/gbk.h"
#include "shared/scramble.h"

namespace orvane::hallshow::testing {

// The file bytes for INI lines (UTF-8, each gets CR LF).
inline std::string jkBytes(const std::vector<std::string>& iniLines) {
    std::string ini;
    for (const auto& l : iniLines) ini += l + "\r\n";
    return "notice 1\r\nnotice 2\r\nnotice 3\r\n" + scrambleToHex(gbk::lit(ini), kJkFileKey) +
           "\r\n";
}

// A complete file: R rooms, B backup rooms, G groups named A1|B1 ... .
inline std::vector<std::string> iniLines(int r, int b, int g, std::string start = "101") {
    std::vector<std::string> l = {"[参数]",
                                  "考试名称=期末考试",
                                  "主考=王主考",
                                  "副主考=李副",
                                  "考场数=" + std::to_string(r),
                                  "备用考场数=" + std::to_string(b),
                                  "监考员组数=" + std::to_string(g),
                                  "连续序号吗=是",
                                  "连续序号考场起始序号=" + start,
                                  "甲校名称=一中",
                                  "乙校名称=二中",
                                  "[文件]",
                                  "保存时间=2026/6/1 8:00:00",
                                  "[数据]"};
    for (int i = 1; i <= g; ++i) {
        l.push_back(std::to_string(i) + "J=A" + std::to_string(i) + ",男");
        l.push_back(std::to_string(i) + "Y=B" + std::to_string(i) + ",女");
    }
    return l;
}

}  // namespace orvane::hallshow::testing
