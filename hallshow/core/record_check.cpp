#include "hallshow/core/record_check.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_rules.h"
#include "shared/decimal.h"
#include "shared/gbk.h"

namespace orvane::hallshow {

using gbk::lit;

namespace {

bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The sequence length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3 and 11110xxx gives 4. Any other lead byte, such as a stray continuation
        // byte, fails the test.
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        // A sequence cut off by the end of the text fails too.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            // Every following byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

std::vector<std::string> splitRecordLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Splits on LF and drops one trailing CR, so CR LF and LF texts give the same lines. A
        // final newline adds no empty line, but blank lines inside the text are kept.
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// The value after "label：" when line starts with it.
std::optional<std::string> valueAfter(const std::string& line, const std::string& label) {
    // In the record, the label is followed by a full-width colon.
    const std::string head = label + lit("：");
    if (!line.starts_with(head)) return std::nullopt;
    return line.substr(head.size());
}

// "第 N 号监考组" (spaces optional) to the 0-based group index.
std::optional<int> parseGroupOrdinal(std::string_view text) {
    const std::string di = lit("第"), hao = lit("号监考组");
    if (!text.starts_with(di) || !text.ends_with(hao)) return std::nullopt;
    text.remove_prefix(di.size());
    text.remove_suffix(hao.size());
    const std::optional<int> n = parseDecimal(std::string(gbk::trim(text)));
    if (!n) return std::nullopt;
    // Ordinals count from 1, so "第 3 号监考组" gives 2. An ordinal of 0 gives -1, which the caller's
    // range check rejects.
    return *n - 1;
}

// "第 n 次抽签，TIME，首考场为第 g 号监考组".
std::optional<DrawEntry> parseDiscarded(const std::string& text) {
    const std::string comma = lit("，");
    // The text needs two full-width commas: the count comes before the first, the time between
    // them, and the first room after the second.
    const std::size_t a = text.find(comma);
    if (a == std::string::npos) return std::nullopt;
    const std::size_t b = text.find(comma, a + comma.size());
    if (b == std::string::npos) return std::nullopt;
    const std::string head = text.substr(0, a);
    const std::string di = lit("第"), ci = lit("次抽签"), was = lit("首考场为");
    if (!head.starts_with(di) || !head.ends_with(ci)) return std::nullopt;
    const std::optional<int> n = parseDecimal(std::string(
        gbk::trim(std::string_view(head).substr(di.size(), head.size() - di.size() - ci.size()))));
    const std::string tail = text.substr(b + comma.size());
    if (!n || !tail.starts_with(was)) return std::nullopt;
    const std::optional<int> group = parseGroupOrdinal(std::string_view(tail).substr(was.size()));
    if (!group) return std::nullopt;
    // The time is kept word for word; the count parsed here is later replaced by the entry's
    // position.
    return DrawEntry{*n, *group, text.substr(a + comma.size(), b - a - comma.size())};
}

// The record's result time ("2026/12/13 9:45:12") for a draw time
// "2026-12-13 09:45:12.345"; nullopt when it has another form.
std::optional<std::string> resultTimeOf(const std::string& drawTime) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    char end = 0;
    // The text must be exactly 23 characters. Any character after the milliseconds fills %c and
    // makes sscanf return 8, so only a text that ends right there returns 7.
    if (drawTime.size() != 23 || std::sscanf(drawTime.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%3d%c", &y,
                                             &mo, &d, &h, &mi, &s, &ms, &end) != 7) {
        return std::nullopt;
    }
    char buf[48];
    // Month, day and hour lose their leading zeros, minutes and seconds keep two digits, and the
    // milliseconds are dropped.
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", y, mo, d, h, mi, s);
    return std::string(buf);
}

}  // namespace

std::string recordTextAsGbk(std::string_view bytes) {
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // After a byte-order mark, the rest is converted without a validity test.
    if (bytes.starts_with(kBom)) return gbk::fromUtf8(bytes.substr(kBom.size())).bytes;
    bool ascii = true;
    for (const char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Pure ASCII is returned unchanged. Non-ASCII text is converted only when it is valid UTF-8;
    // otherwise it is kept as GBK.
    if (!ascii && isUtf8(bytes)) return gbk::fromUtf8(bytes).bytes;
    return std::string(bytes);
}

RecordCheck checkRecord(std::string_view recordBytes, const ShowDocument& fileDoc) {
    namespace b = record_block;
    const std::vector<std::string> lines = splitRecordLines(recordTextAsGbk(recordBytes));
    // Lines past the end read as empty, so a short record yields empty values and mismatches
    // instead of out-of-range access.
    const auto at = [&lines](std::size_t i) -> const std::string& {
        static const std::string none;
        return i < lines.size() ? lines[i] : none;
    };
    const int groups = fileDoc.groupCount;
    // Only lines from 28 + groups onward are searched for the block's labels.
    const std::size_t blockStart = 28 + static_cast<std::size_t>(groups);

    // What the record states and the file cannot know.
    ShowDocument doc = fileDoc;
    // The record's fifth and sixth lines supply the path and save time; when their labels are
    // missing, the file's own values are kept.
    doc.filePath = valueAfter(at(4), lit("监考数据文件")).value_or(fileDoc.filePath);
    doc.saveTime = valueAfter(at(5), lit("监考数据文件生成时间")).value_or(fileDoc.saveTime);
    DrawingResult result;
    result.resultTime = valueAfter(at(18), lit("随机结果产生时间")).value_or("");
    std::optional<int> first;
    // The twentieth line may state the first group; a first-group line in the block, read later,
    // overrides it.
    if (auto v = valueAfter(at(19), b::firstGroup())) first = parseGroupOrdinal(*v);
    // For the first group and the draw time, a later line wins. Every discarded line that parses
    // is collected, and the others are skipped.
    for (std::size_t i = blockStart; i < lines.size(); ++i) {
        if (auto v = valueAfter(lines[i], b::firstGroup())) {
            first = parseGroupOrdinal(*v);
        } else if (auto t = valueAfter(lines[i], b::drawTime())) {
            result.draw.time = *t;
        } else if (auto d = valueAfter(lines[i], b::discarded())) {
            if (auto entry = parseDiscarded(*d)) result.discarded.push_back(*entry);
        }
    }
    // Earlier drawings are numbered from 1, and this one follows them.
    for (std::size_t k = 0; k < result.discarded.size(); ++k) {
        // The numbers written in the record are ignored: discarded drawings are renumbered 1..k in
        // order, so a record listing drawings 2 and 5 is rebuilt as 1 and 2, and the comparison
        // shows the difference.
        result.discarded[k].number = static_cast<int>(k) + 1;
    }
    result.draw.number = static_cast<int>(result.discarded.size()) + 1;
    // When the draw time has the full millisecond form, the result time derived from it replaces
    // the one read from the record.
    if (auto t = resultTimeOf(result.draw.time)) result.resultTime = *t;

    RecordCheck check;
    check.fingerprint = rosterFingerprint(rosterFacts(fileDoc));
    if (!first || *first < 0 || *first >= groups) {
        check.line = 20;
        check.found = at(19);
        check.recordEnded = lines.size() < 20;
        check.expected =
            lit("首考场的监考员组：第 1 … ") + std::to_string(groups) + lit(" 号监考组");
        return check;
    }
    result.firstGroup = *first;
    result.draw.firstGroup = *first;
    // The labels are recomputed from the file's counts, never read from the record.
    result.roomLabels = roomLabelsFor(*first, doc.roomCount, doc.backupRoomCount, groups);

    const std::vector<std::string> expected = splitRecordLines(buildRecord(doc, result));
    // The loop runs to the longer of the two, so extra or missing lines at the end count as a
    // difference.
    const std::size_t n = std::max(lines.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i < lines.size() && i < expected.size() && lines[i] == expected[i]) continue;
        check.line = static_cast<int>(i) + 1;
        // When one side has run out, its text stays empty, and the matching Ended flag tells which
        // side it was.
        check.recordEnded = i >= lines.size();
        if (!check.recordEnded) check.found = lines[i];
        check.expectedEnded = i >= expected.size();
        if (!check.expectedEnded) check.expected = expected[i];
        return check;
    }
    check.matches = true;
    return check;
}

}  // namespace orvane::hallshow
