// The web page and CSV exports with any bytes as document text: no text of the
// document reaches the page as markup, and no CSV cell starts a formula.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/document/room_labels.h"
#include "rosterpad/tools/exports.h"
#include "shared/gbk.h"

namespace {

// The input split at 0x00 bytes into the texts of the document.
std::vector<std::string> pieces(std::string_view data) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= data.size(); ++i) {
        if (i == data.size() || data[i] == '\0') {
            out.emplace_back(data.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

orvane::ExamDocument documentWith(const std::vector<std::string>& texts, bool custom) {
    orvane::ExamDocument doc = orvane::newDocument();
    auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string("x"); };
    doc.settings.examName = text(0);
    doc.settings.schoolAName = text(1);
    doc.settings.schoolBName = text(2);
    doc.settings.consecutiveNumbering = !custom;
    for (int row = 1; row <= 3; ++row) {
        const std::size_t base = 3 + 3 * static_cast<std::size_t>(row - 1);
        doc.teacher(row, orvane::kSchoolAColumn).name = text(base);
        doc.teacher(row, orvane::kSchoolBColumn).name = text(base + 1);
        doc.customRoomNames[static_cast<std::size_t>(row - 1)] = text(base + 2);
    }
    return doc;
}

std::size_t countOf(const std::string& s, char c) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

bool startsAnEntity(std::string_view s) {
    for (std::string_view e : {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;", "&#65533;", "&nbsp;"}) {
        if (s.substr(0, e.size()) == e) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool custom = data[0] & 1;
    const std::vector<std::string> texts =
        pieces(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    orvane::ExamDocument doc = documentWith(texts, custom);
    orvane::applyNumbering(doc);
    orvane::ExamDocument plain = documentWith({}, custom);
    orvane::applyNumbering(plain);

    // Every byte of the page belongs to a whole GBK character, so no reader
    // can join a byte of the document's text with the markup after it.
    const std::string page = orvane::tools::buildWebPage(doc);
    for (std::size_t i = 0; i < page.size(); i += orvane::gbk::charWidth(page, i)) {
        if (!orvane::gbk::isWholeCharacter(page, i)) __builtin_trap();
    }
    // Decoded, the page has exactly the markup of a page of plain texts.
    const std::string shown = orvane::gbk::toUtf8(page);
    const std::string reference = orvane::gbk::toUtf8(orvane::tools::buildWebPage(plain));
    for (char c : {'<', '>', '"'}) {
        if (countOf(shown, c) != countOf(reference, c)) __builtin_trap();
    }
    for (std::size_t at = shown.find('&'); at != std::string::npos; at = shown.find('&', at + 1)) {
        if (!startsAnEntity(std::string_view(shown).substr(at))) __builtin_trap();
    }

    for (const std::string& t : texts) {
        const std::string cell = orvane::tools::csvField(t);
        const std::size_t first = cell.size() > 1 && cell.front() == '"' ? 1 : 0;
        if (first < cell.size() &&
            std::string_view("=+-@\t\r").find(cell[first]) != std::string_view::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
