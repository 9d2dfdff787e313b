/*
 * Scans text byte by byte with isStorableCharacter: one function finds the first refused byte, and
 * the other copies only the accepted ones.
 */
#include "shared/stored_text.h"

#include <algorithm>

namespace orvane {

std::size_t findUnstorableByte(std::string_view text) {
    const auto it = std::find_if(text.begin(), text.end(), [](char c) {
        return !isStorableCharacter(static_cast<unsigned char>(c));
    });
    // Example: "a\tb" gives 1.
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

std::string withoutUnstorable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (isStorableCharacter(static_cast<unsigned char>(c))) out += c;
    }
    return out;
}

}  // namespace orvane
