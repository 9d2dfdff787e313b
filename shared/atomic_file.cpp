#include "shared/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace orvane {

namespace fs = std::filesystem;

namespace {

FileError systemError(const std::string& what, int err) {
    return FileError{what + ": " + std::strerror(err)};
}

long defaultWriteStep(int fd, const char* data, std::size_t n) {
    return static_cast<long>(::write(fd, data, n));
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        result.error = FileError{path + ": is a folder"};
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = systemError(path, errno ? errno : ENOENT);
        return result;
    }
    std::string bytes;
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        bytes.append(buf, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) {
            result.error = FileError{path + ": file too large"};
            return result;
        }
    }
    if (in.bad()) {
        result.error = systemError(path, errno ? errno : EIO);
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

std::optional<FileError> AtomicFileWriter::write(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    if (target.filename().empty()) return FileError{path + ": not a file name"};
    std::string tmpl = (target.parent_path().empty() ? fs::path(".") : target.parent_path()) /
                       ("." + target.filename().string() + ".XXXXXX");
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return systemError(path, errno);

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return systemError(path, err);
    };

    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones for the user's umask.
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return fail(EISDIR);
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);

    const WriteStep& step = step_ ? step_ : WriteStep(defaultWriteStep);
    std::size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const long n = step(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno ? errno : EIO);
        }
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return systemError(path, err);
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return systemError(path, err);
    }
    return std::nullopt;
}

FileWriter& defaultFileWriter() {
    static AtomicFileWriter writer;
    return writer;
}

}  // namespace orvane
