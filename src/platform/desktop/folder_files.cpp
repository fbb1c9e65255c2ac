#include "platform/desktop/folder_files.h"

#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>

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

bool Put(const fs::path& path, std::string_view text, std::ios::openmode mode) {
    errno = 0;  // So that a failure's reason is this one's, not an earlier call's.
    std::ofstream file(path, mode | std::ios::binary);
    file << text;
    file.close();
    return file.good();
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
            } catch (const FileError& error) {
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
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) Fail("read", path, error);

    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) Fail("read", path);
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
    std::error_code error;
    if (Put(temporary, text, std::ios::trunc)) {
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
    if (!Put(folder / name, text, std::ios::app)) Fail("append to", folder / name);
}

std::string FolderFiles::KeepCopy(std::string_view name) {
    WaitFor(name);
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}.damaged-{}", name, number);
        std::error_code error;
        if (fs::copy_file(folder / name, folder / copy, error)) return copy;
        if (error != std::errc::file_exists) Fail("copy", folder / name, error);
    }
}

}  // namespace skidline
