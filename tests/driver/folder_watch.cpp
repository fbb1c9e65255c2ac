/*
 * Turns the kernel's inotify records into a list of changes, over one descriptor that the object
 * opens and closes.
 */
#include "driver/folder_watch.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <unistd.h>

namespace skidline::test {

FolderWatch::FolderWatch(const std::filesystem::path& folder, std::uint32_t kinds)
    : fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (fd < 0 || inotify_add_watch(fd, folder.c_str(), kinds) < 0)
        throw std::runtime_error("Cannot watch " + folder.string());
}

FolderWatch::~FolderWatch() {
    close(fd);
}

std::vector<FolderWatch::Change> FolderWatch::Next(std::chrono::milliseconds timeout) const {
    std::vector<Change> changes;
    pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, static_cast<int>(timeout.count())) <= 0) return changes;
    std::array<char, 16384> buffer{};
    // The descriptor does not block, so `read` fails once the queue is empty and the loop ends.
    for (ssize_t size = 0; (size = read(fd, buffer.data(), buffer.size())) > 0;) {
        for (size_t at = 0; at < static_cast<size_t>(size);) {
            inotify_event event{};
            // Copied out, as the bytes in the buffer need not be aligned for the struct.
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            changes.push_back({event.mask, event.len ? std::string(name) : std::string()});
            // `len` includes the padding after the name, so this lands on the next record.
            at += sizeof event + event.len;
        }
    }
    return changes;
}

}  // namespace skidline::test
