/*
 * Converts table blocks to and from clipboard text, and carries the marks of a copied block as a
 * separate text payload. parseClipboardText walks the text with one index: each field is first
 * tried as a quoted field through readQuoted, and is otherwise read literally up to the next TAB
 * or line end. TAB moves to the next field, and a line end closes the line. formatClipboardText
 * writes the same layout back, quoting only the fields the parser would otherwise split or
 * unquote. encodeMarks and decodeMarks use a header line followed by one letter per mark and one
 * text line per table line.
 */
#include "rosterpad/table/clipboard_text.h"

#include "shared/stored_text.h"

namespace orvane::table {
namespace {

// decodeMarks rejects any payload that does not begin with exactly these bytes, including the
// newline.
constexpr std::string_view kMarksHeader = "orvane-marks 1\n";

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Skips one line end (CR LF, LF or CR) at i.
std::size_t skipLineEnd(std::string_view s, std::size_t i) {
    // Expects i < s.size(). CR LF counts as one line end, so "a\r\nb" is two lines, not three.
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') return i + 2;
    return i + 1;
}

// Tries to read a quoted field starting at the quote at i. On success returns
// the index after the closing quote and fills out.
std::optional<std::size_t> readQuoted(std::string_view s, std::size_t i, std::string& out) {
    std::string field;
    // Collapses a run of TABs and line ends inside the quotes into one blank, so "a\r\n\tb" gives
    // "a b".
    bool inBreak = false;
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        const char c = s[j];
        if (c == '"') {
            // A doubled quote yields one quote character and skips its partner, so it never closes
            // the field.
            if (j + 1 < s.size() && s[j + 1] == '"') {
                field += '"';
                inBreak = false;
                ++j;
                continue;
            }
            const std::size_t after = j + 1;
            // The closing quote must be followed by TAB, a line end or the end of the text.
            // Otherwise the caller re-reads the whole field literally, so "a"b stays as it is,
            // quotes included.
            if (after < s.size() && s[after] != '\t' && !isLineEnd(s[after])) return std::nullopt;
            out = std::move(field);
            return after;
        }
        if (c == '\t' || isLineEnd(c)) {
            if (!inBreak) field += ' ';
            inBreak = true;
            continue;
        }
        inBreak = false;
        field += c;
    }
    // There is no closing quote, so the field is read literally up to the next TAB or line end.
    return std::nullopt;
}

}  // namespace

ClipboardGrid parseClipboardText(std::string_view s) {
    ClipboardGrid grid;
    // Only empty text gives no lines. The text "\n" gives one line holding one empty field.
    if (s.empty()) return grid;
    std::vector<std::string> line;
    std::size_t i = 0;
    while (true) {
        // One field starts at i.
        std::string field;
        std::size_t end = i;
        bool quoted = false;
        // Quoting counts only when the quote is the first character of the field.
        if (i < s.size() && s[i] == '"') {
            if (auto after = readQuoted(s, i, field)) {
                end = *after;
                quoted = true;
            }
        }
        if (!quoted) {
            while (end < s.size() && s[end] != '\t' && !isLineEnd(s[end])) ++end;
            field.assign(s.substr(i, end - i));
        }
        // A name holds no control character (a NUL would not survive saving).
        line.push_back(withoutUnstorable(field));
        // Reaching the end of the text closes the current line. A trailing TAB therefore leaves a
        // final empty field: "a\t" gives ["a", ""].
        if (end >= s.size()) {
            grid.push_back(std::move(line));
            break;
        }
        if (s[end] == '\t') {
            i = end + 1;
            continue;
        }
        grid.push_back(std::move(line));
        line.clear();
        i = skipLineEnd(s, end);
        // "a\r\n" is one line. Without this break, the loop would add a second line with one empty
        // field.
        if (i >= s.size()) break;  // a final line end starts no further line
    }
    return grid;
}

std::string formatClipboardText(const ClipboardGrid& grid) {
    std::string out;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        if (r > 0) out += "\r\n";
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            if (c > 0) out += '\t';
            const std::string& f = grid[r][c];
            // Quoting applies when the field has a TAB, CR or LF, or starts with a quote. For
            // example, "x with a leading quote is written with quotes around it and its quote
            // doubled, and it parses back to one field.
            const bool needsQuotes =
                f.find_first_of("\t\r\n") != std::string::npos || (!f.empty() && f.front() == '"');
            if (!needsQuotes) {
                out += f;
                continue;
            }
            out += '"';
            for (char ch : f) {
                if (ch == '"') out += '"';
                out += ch;
            }
            out += '"';
        }
    }
    return out;
}

bool isMultiLinePaste(std::string_view text) {
    // Follows the parser's line rule, so "a\r\n" is not multi-line but "a\nb" is.
    return parseClipboardText(text).size() > 1;
}

std::string encodeMarks(const MarkGrid& marks) {
    std::string out(kMarksHeader);
    for (const auto& line : marks) {
        // Any mark other than Male or Female is written as 'U'.
        for (SexMark m : line) out += m == SexMark::Male ? 'M' : m == SexMark::Female ? 'F' : 'U';
        out += '\n';
    }
    return out;
}

std::optional<MarkGrid> decodeMarks(std::string_view payload) {
    if (!payload.starts_with(kMarksHeader)) return std::nullopt;
    payload.remove_prefix(kMarksHeader.size());
    MarkGrid grid;
    std::vector<SexMark> line;
    for (char c : payload) {
        switch (c) {
            case 'M':
                line.push_back(SexMark::Male);
                break;
            case 'F':
                line.push_back(SexMark::Female);
                break;
            case 'U':
                line.push_back(SexMark::Unmarked);
                break;
            // Each '\n' closes a line, so an empty text line gives an empty row of marks.
            case '\n':
                grid.push_back(std::move(line));
                line.clear();
                break;
            default:
                return std::nullopt;
        }
    }
    // Marks after the last '\n' reject the payload, because encodeMarks ends every line with '\n'.
    // Any other character is already rejected by the default case.
    if (!line.empty()) return std::nullopt;
    return grid;
}

}  // namespace orvane::table
