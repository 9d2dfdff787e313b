#include "rosterpad/tools/gbk_search.h"

#include "shared/gbk.h"

namespace orvane::tools {

namespace {

std::size_t characterWidth(std::string_view s, std::size_t i) {
    return (gbk::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

}  // namespace

std::size_t findGbk(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty()) return std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); i += characterWidth(text, i)) {
        if (i >= from && text.substr(i, needle.size()) == needle) return i;
    }
    return std::string_view::npos;
}

std::string replaceFirstGbk(std::string_view text, std::string_view needle,
                            std::string_view replacement) {
    const std::size_t at = findGbk(text, needle);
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
    for (std::size_t at = findGbk(text, needle); at != std::string_view::npos;
         at = findGbk(text, needle, done)) {
        out += text.substr(done, at - done);
        out += replacement;
        done = at + needle.size();
    }
    out += text.substr(done);
    return out;
}

}  // namespace orvane::tools
