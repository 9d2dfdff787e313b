#pragma once
// Replacing within GBK text at character boundaries only (found by gbk::find),
// so that the second byte of one character and the first of the next never
// make a match. Used inside the tools (page placeholders, the memory label); the
// window has no need of it.

#include <string>
#include <string_view>

namespace orvane::tools {

// text with the first occurrence of needle replaced (unchanged when absent).
std::string replaceFirstGbk(std::string_view text, std::string_view needle,
                            std::string_view replacement);

// text with every occurrence of needle replaced, scanning left to right.
std::string replaceAllGbk(std::string_view text, std::string_view needle,
                          std::string_view replacement);

}  // namespace orvane::tools
