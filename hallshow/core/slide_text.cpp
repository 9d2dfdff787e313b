/*
 * Builds the GBK texts of the editor and playback pages. It counts and replaces leading blanks for
 * title-line indents, rewrites the clock line while keeping its indent, and formats the duration
 * slider labels and the examiner line.
 */
#include "hallshow/core/slide_text.h"

#include "shared/gbk.h"
#include "shared/local_time.h"

namespace orvane::hallshow {

int leadingSpaceCount(std::string_view text) {
    // Counts the bytes trimLeft removes: "  ab" gives 2.
    return static_cast<int>(text.size() - gbk::trimLeft(text).size());
}

std::string withIndent(std::string_view text, int indent) {
    // Existing leading white space is replaced, not added to: withIndent("   x", 2) gives "  x".
    std::string out(indent > 0 ? static_cast<std::size_t>(indent) : 0, ' ');
    out += gbk::trimLeft(text);
    return out;
}

std::string clockLineText(std::string_view currentText, std::string_view dateTime) {
    // The new line copies the current line's leading blank count, so the indent set in the editor
    // survives each rewrite.
    std::string out(static_cast<std::size_t>(leadingSpaceCount(currentText)), ' ');
    out += gbk::lit("当前时间: ");
    out += dateTime;
    out += "  ";
    return out;
}

std::string clockLineText(std::string_view currentText, std::time_t t) {
    return clockLineText(currentText, formatLocalDateTime(t));
}

std::string titleDurationLabel(int seconds) {
    // One- and two-digit values take the same width: the blank before 秒 goes.
    return gbk::lit("本页 持续\r\n显示 ") + std::to_string(seconds) +
           gbk::lit(seconds < 10 ? " 秒" : "秒");
}

std::string listDurationLabel(int seconds) {
    return gbk::lit("本页 持续\r\n显示 ") + std::to_string(seconds) + gbk::lit("秒");
}

std::string pictureDurationLabel(int seconds) {
    // Zero or less means the picture slide is skipped, and the label says so.
    if (seconds <= 0) return gbk::lit("本页不显示");
    return gbk::lit("本页持续显示 ") + std::to_string(seconds) + gbk::lit(" 秒");
}

std::string examinerLine(std::string_view chief, std::string_view deputies) {
    std::string out = gbk::lit("主考: ");
    out += chief;
    // With no deputies only the chief part is written.
    if (!deputies.empty()) {
        out += gbk::lit("     副主考: ");
        out += deputies;
    }
    return out;
}

}  // namespace orvane::hallshow
