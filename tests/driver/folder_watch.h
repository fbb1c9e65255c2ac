#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/inotify.h>

namespace skidline::test {

/// What happens to the files of a data folder, as the kernel tells it.
class FolderWatch {
public:
    struct Change {
        std::uint32_t kind = 0;  ///< `IN_` bits.
        std::string name;
    };

    /// Of the kinds of change given as `IN_` bits.
    explicit FolderWatch(const std::filesystem::path& folder,
                         std::uint32_t kinds = IN_OPEN | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    /// Readable when a change has come, for a `poll` of several things at once.
    int Descriptor() const { return fd; }
    /// The changes so far, waiting up to `timeout` for the first.
    std::vector<Change> Next(std::chrono::milliseconds timeout) const;

private:
    int fd;
};

}  // namespace skidline::test
