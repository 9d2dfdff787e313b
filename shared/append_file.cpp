#include "shared/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvane {

namespace {

FileError systemError(const std::string& path, int err) {
    return FileError{path + ": " + std::strerror(err)};
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

}  // namespace

std::optional<FileError> appendLine(const std::string& path, std::string_view line) {
    if (line.empty() || line.back() != '\n' || line.find('\n') != line.size() - 1) {
        return FileError{path + ": not one whole line"};
    }
    // O_NONBLOCK: a pipe or a device put in the log's place must not hang the
    // program before the check below refuses it.
    Descriptor fd(::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
    if (fd.get() < 0) {
        if (errno == ELOOP) {
            return FileError{path + ": is a link", FileProblem::NotRegularFile};
        }
        if (errno == ENXIO) {  // a pipe nobody reads
            return FileError{path + ": is not a regular file", FileProblem::NotRegularFile};
        }
        return systemError(path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return systemError(path, errno);
    if (!S_ISREG(st.st_mode)) {
        return FileError{path + ": is not a regular file", FileProblem::NotRegularFile};
    }
    if (st.st_uid != ::getuid()) {
        return FileError{path + ": belongs to another user", FileProblem::OwnedByAnotherUser};
    }
    const ssize_t written = ::write(fd.get(), line.data(), line.size());
    if (written < 0) return systemError(path, errno);
    if (static_cast<std::size_t>(written) != line.size()) {
        // Only a full disk or a file size limit cuts a write this small: take
        // the piece back so that the log holds whole lines only.
        const off_t end = ::lseek(fd.get(), 0, SEEK_CUR);
        if (end >= written) (void)::ftruncate(fd.get(), end - written);
        return FileError{path + ": the line was cut short (disk full?)"};
    }
    if (::fdatasync(fd.get()) != 0) return systemError(path, errno);
    if (::close(fd.release()) != 0) return systemError(path, errno);
    return std::nullopt;
}

}  // namespace orvane
