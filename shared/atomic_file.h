#pragma once
// Reading and writing whole files. Writes go to a temporary file in the
// folder of the file being replaced, which is flushed and then renamed over
// it, so a failed write never damages the previous file. A link is written
// through: the file it points at gets the new bytes and the link stays. Only
// regular files the user may write are replaced; anything else is refused and
// left exactly as it was.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Why a file was refused; SystemError when the system itself failed.
enum class FileProblem {
    SystemError,         // missing, no permission, disk full...: see message
    NotRegularFile,      // a folder, a pipe, a device
    ReadOnly,            // the file has no write permission for its owner
    OwnedByAnotherUser,  // replacing it would take it from its owner
    TooLarge,            // larger than the reader's bound
};

struct FileError {
    std::string message;  // the system's description, for messages and logs
    FileProblem problem = FileProblem::SystemError;
};

// A sentence for the windows (GBK) that says why the file was refused; empty
// for SystemError, where the window's own message says enough.
std::string fileProblemText(const FileError& error);

// Reads a whole regular file, as readInputFile (shared/input_file.h) does,
// with a bound of its own.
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
