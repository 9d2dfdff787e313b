// The config.ini settings loader: any file content, then the stored look of
// one exam file applied over the start-up look. Writes go nowhere.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "hallshow/core/show_settings.h"
#include "shared/atomic_file.h"

namespace {

class NullWriter : public orvane::FileWriter {
  public:
    std::optional<orvane::FileError> write(const std::string&, std::string_view) override {
        return std::nullopt;
    }
};

const std::string& scratchPath() {
    // In memory where possible: every input is written and read back.
    const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm")
                                          ? "/dev/shm"
                                          : std::filesystem::temp_directory_path();
    static const std::string path =
        (dir / ("orvane-config-fuzz-" + std::to_string(::getpid()) + ".ini")).string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static orvane::AtomicFileWriter diskWriter;
    if (diskWriter.write(scratchPath(),
                         std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    NullWriter nowhere;
    orvane::hallshow::ConfigIni ini(scratchPath(), nowhere);
    ini.load();
    for (const char* section : {"exam.jk", "EXAM.JK", ""}) {
        orvane::hallshow::SettingsSection s(ini, section);
        auto loaded = orvane::hallshow::loadShowSettings(s, orvane::hallshow::startupLook(), {});
        if (loaded) {
            for (const auto& e : loaded->effects) {
                if (e.kind == orvane::hallshow::SettingsEffect::Kind::WriteKey)
                    s.set(e.key, e.value);
            }
        }
    }
    (void)ini.text();
    return 0;
}
