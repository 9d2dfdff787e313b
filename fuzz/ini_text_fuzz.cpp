// The INI text reader and writer: any bytes parse; what is written parses to
// the same sections and entries.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/ini_text.h"
#include "shared/scramble.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orvane::IniText ini = orvane::IniText::parse(bytes);
    const orvane::IniText again = orvane::IniText::parse(ini.text());
    if (again.sections().size() != ini.sections().size()) __builtin_trap();
    for (const auto& s : ini.sections()) {
        for (const auto& e : s.entries) {
            if (!again.value(s.name, e.key)) __builtin_trap();
        }
    }
    // The body scrambling round-trips every text without zero bytes.
    if (bytes.find('\0') == std::string_view::npos && size > 0) {
        const auto key = static_cast<std::uint16_t>(data[0] | (size > 1 ? data[1] << 8 : 0));
        if (orvane::unscrambleFromHex(orvane::scrambleToHex(bytes, key), key) != bytes)
            __builtin_trap();
    }
    return 0;
}
