#include "platform/desktop/folder_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace skidline {
namespace {

namespace fs = std::filesystem;

/// The reason of the last failed system call, where the streams have left one.
std::error_code LastError() {
    return errno ? std::error_code(errno, std::generic_category())
                 : std::make_error_code(std::errc::io_error);
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code reason = LastError()) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), reason.message()));
}

/// An open file, closed when this goes.
class Descriptor {
public:
    explicit Descriptor(int number) : fd(number) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }

    int fd;
};

/// Opens a file of the folder without waiting: a FIFO with no one at its other end, or a device, would hold
/// up whoever opens it, a frame or the end of the program. What is not a regular file is refused as unusable.
/// Nothing when there is no such file.
std::optional<Descriptor> OpenRegular(std::string_view action, const fs::path& path, int flags) {
    errno = 0;
    Descriptor file(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
    const int reason = errno;
    struct stat status {};
    const bool found = file.fd >= 0 ? fstat(file.fd, &status) == 0 : stat(path.c_str(), &status) == 0;
    if (found && !S_ISREG(status.st_mode))
        throw FileError(fmt::format("cannot {} {}: it is not a regular file", action, path.string()));
    if (file.fd < 0 && reason == ENOENT) return std::nullopt;
    if (file.fd < 0) Fail(action, path, std::error_code(reason, std::generic_category()));
    fcntl(file.fd, F_SETFL, fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

/// Whether the whole text was written.
bool Put(const std::optional<Descriptor>& file, std::string_view text) {
    if (!file) return false;
    for (ssize_t written = 0; !text.empty(); text.remove_prefix(written)) {
        written = write(file->fd, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        written = std::max<ssize_t>(written, 0);
    }
    return true;
}

}  // namespace

/// One thread that writes the files handed to it, one at a time. A rename over a file makes ext4 start
/// writing that file's data back, and while the disk is busy that can take longer than a frame.
class FolderFiles::Writer {
public:
    explicit Writer(const FolderFiles& files) : thread([this, &files] { Run(files); }) {}

    ~Writer() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Hand(std::string_view name, std::string text) {
        {
            const std::scoped_lock lock(mutex);
            due.insert_or_assign(std::string(name), std::move(text));
        }
        changed.notify_all();
    }

    /// Until the file is written, or every file when the name is empty.
    void Wait(std::string_view name) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
            if (name.empty()) return due.empty() && writing.empty();
            return !due.contains(name) && writing != name;
        });
    }

private:
    void Run(const FolderFiles& files) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !due.empty(); });
            if (due.empty()) return;  // Stopping, and nothing is left to write.
            auto next = due.extract(due.begin());
            writing = next.key();
            lock.unlock();
            try {
                files.Replace(next.key(), next.mapped());
                failures.erase(next.key());
            } catch (const FileError& error) {
                // Mid-race every broken prop saves: a file that cannot be written would fill the log.
                if (std::exchange(failures[next.key()], error.what()) != error.what())
                    Log::Error("Saving failed: {}", error.what());
            }
            lock.lock();
            writing.clear();
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::string, std::less<>> due;  ///< The newest text of each file not yet written.
    std::string writing;                                  ///< The file being written now, if any.
    std::map<std::string, std::string> failures;          ///< The last failure of each file, while it fails.
    bool stopping = false;
    std::thread thread;  ///< Last, so that it starts after the rest is made.
};

FolderFiles::FolderFiles(fs::path dataFolder) : folder(std::move(dataFolder)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw FatalError(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
}

FolderFiles::~FolderFiles() = default;

void FolderFiles::WaitFor(std::string_view name) const {
    if (writer) writer->Wait(name);
}

void FolderFiles::WriteBehind(std::string_view name, std::string text) {
    if (!writer) writer = std::make_unique<Writer>(*this);
    writer->Hand(name, std::move(text));
}

void FolderFiles::WaitForWrites() const {
    WaitFor({});
}

std::optional<std::string> FolderFiles::Read(std::string_view name) const {
    WaitFor(name);
    const fs::path path = folder / name;
    const std::optional<Descriptor> file = OpenRegular("read", path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string text;
    std::array<char, 65536> block{};
    for (ssize_t size = 0; (size = read(file->fd, block.data(), block.size())) != 0;) {
        if (size < 0 && errno != EINTR) Fail("read", path);
        if (size > 0) text.append(block.data(), size);
    }
    return text;
}

void FolderFiles::Write(std::string_view name, std::string_view text) {
    WaitFor(name);
    Replace(name, text);
}

// No fsync: the rename alone protects against a kill, and waiting for the disk would hold up whoever waits
// for the write.
void FolderFiles::Replace(std::string_view name, std::string_view text) const {
    const fs::path path = folder / name;
    const fs::path temporary = folder / fmt::format("{}.tmp", name);
    // The temporary name is the game's own, so whatever else stands there is only in the way; a folder that
    // holds anything is left alone, and the write then fails.
    std::error_code error;
    const fs::file_status standing = fs::symlink_status(temporary, error);
    if (fs::exists(standing) && !fs::is_regular_file(standing)) fs::remove(temporary, error);
    if (Put(OpenRegular("write", temporary, O_WRONLY | O_CREAT | O_TRUNC), text)) {
        fs::rename(temporary, path, error);
        if (!error) return;
    } else {
        error = LastError();
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Fail("write", path, error);
}

void FolderFiles::Append(std::string_view name, std::string_view text) {
    WaitFor(name);
    const fs::path path = folder / name;
    if (!Put(OpenRegular("append to", path, O_WRONLY | O_CREAT | O_APPEND), text)) Fail("append to", path);
}

std::string FolderFiles::KeepCopy(std::string_view name) {
    WaitFor(name);
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}.damaged-{}", name, number);
        std::error_code error;
        if (fs::exists(fs::symlink_status(folder / copy, error)))
            continue;  // Taken, if only by a FIFO or a folder.
        if (fs::copy_file(folder / name, folder / copy, error)) return copy;
        if (error != std::errc::file_exists) Fail("copy", folder / name, error);
    }
}

}  // namespace skidline
