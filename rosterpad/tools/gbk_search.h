#pragma once
// Finding and replacing within GBK text at character boundaries only, so that
// the second byte of one character and the first of the next never make a
// match. Used inside the tools (page placeholders, the memory label); the
// window has no need of it.

#include <string>
#include <string_view>

namespace orvane::tools {

// Offset of the first occurrence of needle that starts on a character start,
// at or after from; npos if none.
std::size_t findGbk(std::string_view text, std::string_view needle, std::size_t from = 0);

// text with the first occurrence of needle replaced (unchanged when absent).
std::string replaceFirstGbk(std::string_view text, std::string_view needle,
                            std::string_view replacement);

// text with every occurrence of needle replaced, scanning left to right.
std::string replaceAllGbk(std::string_view text, std::string_view needle,
                          std::string_view replacement);

}  // namespace orvane::tools
