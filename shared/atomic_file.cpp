#include "shared/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "shared/gbk.h"
#include "shared/input_file.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

FileError systemError(const std::string& what, int err) {
    return FileError{what + ": " + std::strerror(err)};
}

FileError refusal(const std::string& path, const char* why, FileProblem problem) {
    return FileError{path + ": " + why, problem};
}

long defaultWriteStep(int fd, const char* data, std::size_t n) {
    return static_cast<long>(::write(fd, data, n));
}

// Links are followed to the file they finally name, which need not exist yet
// (a link to a file about to be created). Relative links are taken from the
// folder of the link. Gives the path of that file or an error.
struct ResolvedTarget {
    fs::path path;
    bool exists = false;
    struct stat st {};
};
std::optional<FileError> resolveLinks(const std::string& given, ResolvedTarget& out) {
    fs::path p(given);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno != ENOENT) return systemError(given, errno);
            out.path = p;
            out.exists = false;
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) {
            out.path = p;
            out.exists = true;
            out.st = st;
            return std::nullopt;
        }
        std::error_code ec;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return systemError(given, ec.value());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return systemError(given, ELOOP);
}

// Refuses what must not be replaced: anything but a regular file, a file
// without its owner's write permission, and another user's file (renaming a
// new file over it would make it ours). Root is bound by these rules too,
// as the desktop's editors do it, so a read-only file stays read-only.
std::optional<FileError> checkReplaceable(const std::string& given, const ResolvedTarget& t) {
    if (!t.exists) return std::nullopt;
    if (S_ISDIR(t.st.st_mode)) return refusal(given, "is a folder", FileProblem::NotRegularFile);
    if (!S_ISREG(t.st.st_mode)) {
        return refusal(given, "is not a regular file", FileProblem::NotRegularFile);
    }
    if (t.st.st_uid != ::geteuid()) {
        return refusal(given, "belongs to another user", FileProblem::OwnedByAnotherUser);
    }
    if ((t.st.st_mode & S_IWUSR) == 0) {
        return refusal(given, "is read-only", FileProblem::ReadOnly);
    }
    return std::nullopt;
}

// The temporaries of one target: ".NAME.orvane-tmp-XXXXXX" in its folder.
std::string temporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".orvane-tmp-";
}

// Removes temporaries of this target that a killed save left behind. A save
// in progress holds a lock on its temporary, so only abandoned ones go.
void removeStaleTemporaries(const fs::path& folder, const std::string& prefix) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const fs::path p = folder / name;
        const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(p.c_str());
        }
        ::close(fd);
    }
    ::closedir(d);
}

}  // namespace

std::string fileProblemText(const FileError& error) {
    switch (error.problem) {
        case FileProblem::SystemError:
            return {};
        case FileProblem::NotRegularFile:
            return gbk::lit("该名称不是一个普通文件(可能是文件夹或设备), 不能读写.");
        case FileProblem::ReadOnly:
            return gbk::lit("该文件是只读文件, 不能覆盖.");
        case FileProblem::OwnedByAnotherUser:
            return gbk::lit("该文件属于其他用户, 不能覆盖.");
        case FileProblem::TooLarge:
            return gbk::lit("该文件太大, 不是有效的文件.");
    }
    return {};
}

ReadResult readWholeFile(const std::string& path, std::size_t maxBytes) {
    return readInputFile(path, maxBytes);
}

std::optional<FileError> AtomicFileWriter::write(const std::string& path, std::string_view bytes) {
    if (fs::path(path).filename().empty()) return FileError{path + ": not a file name"};
    ResolvedTarget resolved;
    if (auto error = resolveLinks(path, resolved)) return error;
    if (auto error = checkReplaceable(path, resolved)) return error;
    const fs::path& target = resolved.path;
    if (target.filename().empty()) return FileError{path + ": not a file name"};
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = temporaryPrefix(target);
    removeStaleTemporaries(folder, prefix);

    std::string tmpl = (folder / (prefix + "XXXXXX")).string();
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return systemError(path, errno);
    ::flock(fd, LOCK_EX | LOCK_NB);

    auto fail = [&](int err) {
        ::unlink(tmpl.c_str());
        ::close(fd);
        return systemError(path, err);
    };

    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones for the user's umask.
    mode_t mode;
    if (resolved.exists) {
        mode = resolved.st.st_mode & 07777;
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
    if (::rename(tmpl.c_str(), target.c_str()) != 0) return fail(errno);
    // The lock goes only now, when the temporary already has its final name;
    // the bytes were flushed above, so closing has nothing left to report.
    ::close(fd);
    return std::nullopt;
}

FileWriter& defaultFileWriter() {
    static AtomicFileWriter writer;
    return writer;
}

}  // namespace orvane
