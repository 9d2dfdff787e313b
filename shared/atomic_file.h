#pragma once
// Reading and writing whole files. Writes go to a temporary file in the same
// folder, which is flushed and then renamed over the target, so a failed write
// never damages the previous file.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct FileError {
    std::string message;  // the system's description, for messages and logs
};

// Reads a whole file; a folder, a missing or an unreadable file gives an error.
// Files larger than maxBytes are refused rather than read.
struct ReadResult {
    std::optional<std::string> bytes;
    FileError error;
    bool ok() const { return bytes.has_value(); }
};
ReadResult readWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Writes files. The default writer is atomic; tests pass one that fails.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Replaces the file at path with bytes; returns an error text on failure.
    virtual std::optional<FileError> write(const std::string& path, std::string_view bytes) = 0;
};

class AtomicFileWriter : public FileWriter {
public:
    // The low-level write step, replaceable to inject faults: writes up to n
    // bytes to the descriptor and returns how many it wrote, or -1.
    using WriteStep = std::function<long(int fd, const char* data, std::size_t n)>;

    AtomicFileWriter() = default;
    explicit AtomicFileWriter(WriteStep step) : step_(std::move(step)) {}

    std::optional<FileError> write(const std::string& path, std::string_view bytes) override;

private:
    WriteStep step_;
};

// The writer the programs use unless told otherwise.
FileWriter& defaultFileWriter();

}  // namespace orvane
