#include "rosterpad/tools/name_spacing.h"

#include "shared/gbk.h"

namespace orvane::tools {

namespace {

bool doubleByteAt(std::string_view s, std::size_t i) {
    return gbk::charWidth(s, i) == 2;
}

// The text without the full-width blanks that stand as characters of their own.
std::string withoutFullWidthBlanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t width = gbk::charWidth(s, i);
        const std::string_view ch = s.substr(i, width);
        if (ch != gbk::kFullWidthBlank) out += ch;
        i += width;
    }
    return out;
}

// Ordinary blanks never occur inside a double-byte character (second bytes
// start at 0x40), so removing every 0x20 byte removes exactly the blanks.
std::string withoutBlanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != ' ') out += c;
    }
    return out;
}

}  // namespace

bool isTwoCharacterName(std::string_view text) {
    return text.size() == 4 && doubleByteAt(text, 0) && doubleByteAt(text, 2);
}

std::string addSpaceToName(std::string_view name) {
    const std::string t = withoutBlanks(name);
    if (!isTwoCharacterName(t)) return std::string(name);
    return t.substr(0, 2) + std::string(gbk::kFullWidthBlank) + t.substr(2, 2);
}

std::string removeSpaceFromName(std::string_view name) {
    std::string t = withoutFullWidthBlanks(name);
    if (!isTwoCharacterName(t)) return std::string(name);
    return t;
}

bool applyNameSpacing(ExamDocument& doc, bool add) {
    bool changed = false;
    for (int row = 1; row <= doc.rowCount(); ++row) {
        for (int column : {kSchoolAColumn, kSchoolBColumn}) {
            std::string& text = doc.teacher(row, column).name;
            const std::string_view trimmed = gbk::trim(text);
            std::string result = add ? addSpaceToName(trimmed) : removeSpaceFromName(trimmed);
            if (result != text) {
                text = std::move(result);
                changed = true;
            }
        }
    }
    return changed;
}

}  // namespace orvane::tools
