#pragma once
// A fresh folder of one test's own under the system's temporary folder,
// removed with all it holds when the test ends. Tests that take permissions
// away (a read-only folder, an unreadable file) get them back first, so the
// folder always goes.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace orvane::test_support {

class ScratchFolder {
  public:
    // The name holds the process id and a count, so parallel test processes
    // and several folders in one test never meet.
    explicit ScratchFolder(const std::string& tag = "scratch") {
        static std::atomic<int> counter{0};
        path_ =
            std::filesystem::temp_directory_path() /
            ("orvane-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        giveOwnerEverything(path_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    // The path of `name` inside the folder (which need not exist yet).
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    static void giveOwnerEverything(const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec)) giveOwnerEverything(it->path());
        }
    }

    std::filesystem::path path_;
};

}  // namespace orvane::test_support
