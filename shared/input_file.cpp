#include "shared/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvane {

namespace {

FileError refusal(const std::string& path, const char* why, FileProblem problem) {
    return FileError{path + ": " + why, problem};
}

}  // namespace

ReadResult readInputFile(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    // O_NONBLOCK: opening a pipe must not wait for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        result.error = err == EISDIR ? refusal(path, "is a folder", FileProblem::NotRegularFile)
                                     : FileError{path + ": " + std::strerror(err)};
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = FileError{path + ": " + std::strerror(errno)};
    } else if (S_ISDIR(st.st_mode)) {
        result.error = refusal(path, "is a folder", FileProblem::NotRegularFile);
    } else if (!S_ISREG(st.st_mode)) {
        result.error = refusal(path, "is not a regular file", FileProblem::NotRegularFile);
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result.error = refusal(path, "file too large", FileProblem::TooLarge);
    }
    if (!result.error.message.empty()) {
        ::close(fd);
        return result;
    }
    // The size may change while reading (or be 0 for files the kernel makes
    // up), so the bound is checked on what is read, not on what stat said.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = FileError{path + ": " + std::strerror(errno)};
            break;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.error = refusal(path, "file too large", FileProblem::TooLarge);
            break;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result.error.message.empty()) result.bytes = std::move(bytes);
    return result;
}

}  // namespace orvane
