/*
 * Replaces a needle in GBK text by copying the text before each match that gbk::find reports, then
 * the replacement, then the rest. replaceAllGbk resumes each search after the previous match, so
 * the inserted replacement bytes are never searched again.
 */
#include "rosterpad/tools/gbk_search.h"

#include "shared/gbk.h"

namespace orvane::tools {

std::string replaceFirstGbk(std::string_view text, std::string_view needle,
                            std::string_view replacement) {
    const std::size_t at = gbk::find(text, needle);
    if (at == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, at));
    out += replacement;
    out += text.substr(at + needle.size());
    return out;
}

std::string replaceAllGbk(std::string_view text, std::string_view needle,
                          std::string_view replacement) {
    std::string out;
    std::size_t done = 0;
    for (std::size_t at = gbk::find(text, needle); at != std::string_view::npos;
         at = gbk::find(text, needle, done)) {
        out += text.substr(done, at - done);
        out += replacement;
        // Resuming at the match's end skips overlapping matches: "aa" in "aaa" is replaced only
        // once.
        done = at + needle.size();
    }
    out += text.substr(done);
    return out;
}

}  // namespace orvane::tools
