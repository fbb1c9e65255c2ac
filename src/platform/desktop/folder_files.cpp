#include "platform/desktop/folder_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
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
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), reason.message()), reason);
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

/// The whole text of a regular file; nothing when there is no such file.
std::optional<std::string> ReadRegular(const fs::path& path) {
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

}  // namespace

/// One thread that writes the files handed to it, one commit at a time. A rename over a file makes ext4 start
/// writing that file's data back, and while the disk is busy that can take longer than a frame.
class FolderFiles::Writer {
public:
    explicit Writer(FolderFiles& files) : thread([this, &files] { Run(files); }) {}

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

    /// Joins the commit to the one still waiting, if any, so that both land together.
    void Hand(Texts texts) {
        {
            const std::scoped_lock lock(mutex);
            texts.merge(due);  // The newer texts stay.
            due = std::move(texts);
        }
        changed.notify_all();
    }

    /// Until the file is written, or every file when the name is empty.
    void Wait(std::string_view name) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
            if (name.empty()) return due.empty() && writing.empty();
            return !due.contains(name) && !writing.contains(name);
        });
    }

private:
    void Run(FolderFiles& files) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !due.empty(); });
            if (due.empty()) return;  // Stopping, and nothing is left to write.
            Texts next = std::exchange(due, {});
            for (const auto& entry : next) writing.insert(entry.first);
            lock.unlock();
            files.ReplaceTogether(std::move(next));
            lock.lock();
            writing.clear();
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    Texts due;                                   ///< The newest text of each file not yet written.
    std::set<std::string, std::less<>> writing;  ///< The files being written now.
    bool stopping = false;
    std::thread thread;  ///< Last, so that it starts after the rest is made.
};

namespace {

constexpr std::string_view kJournalHeading = "skidline journal 1\n";
constexpr std::string_view kJournalEnd = "end\n";

/// FNV-1a, in 16 hex digits: what a file held before a commit, so that a start can tell whether anything
/// else wrote it since, such as a build that knows no journal. "-" for no file.
std::string Fingerprint(const std::optional<std::string>& text) {
    if (!text) return "-";
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char letter : *text) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    return fmt::format("{:016x}", hash);
}

/// The file's text, nothing when there is none, or "" when it is no regular file or cannot be read. It never
/// waits on the other end of a pipe, and throws nothing.
std::optional<std::string> Peek(const fs::path& path) {
    try {
        return ReadRegular(path);
    } catch (const FileError&) {
        return "";
    }
}

/// Each file of a commit: its text, and the fingerprint of what it replaces.
struct Entry {
    std::string text, before;
};
using Entries = std::map<std::string, Entry, std::less<>>;

/// The journal holds each file as its name, its fingerprint before, its size in bytes and its text, each on
/// lines of their own.
std::string JournalOf(const Entries& entries) {
    std::string journal(kJournalHeading);
    for (const auto& [name, entry] : entries)
        journal += fmt::format("{}\n{}\n{}\n{}\n", name, entry.before, entry.text.size(), entry.text);
    journal += kJournalEnd;
    return journal;
}

/// A plain name of the folder's own, which cannot lead out of it.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

/// The line at the start of `text`, which it then leaves out; nothing if there is no whole line.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

/// Nothing if the journal is not whole.
std::optional<Entries> ParseJournal(std::string_view journal) {
    if (!journal.starts_with(kJournalHeading)) return std::nullopt;
    journal.remove_prefix(kJournalHeading.size());
    Entries entries;
    while (journal != kJournalEnd) {
        const auto name = TakeLine(journal), before = TakeLine(journal), digits = TakeLine(journal);
        if (!name || !before || !digits || digits->empty()) return std::nullopt;
        size_t size = 0;
        const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), size);
        if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
        if (!IsPlainName(*name) || size >= journal.size() || journal[size] != '\n' || entries.contains(*name))
            return std::nullopt;
        entries.emplace(*name, Entry{std::string(journal.substr(0, size)), std::string(*before)});
        journal.remove_prefix(size + 1);
    }
    return entries;
}

}  // namespace

FolderFiles::FolderFiles(fs::path dataFolder) : folder(std::move(dataFolder)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw FatalError(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
    Lock();
    CompleteJournal();
}

FolderFiles::~FolderFiles() {
    Commit();
    writer.reset();
    if (lockFile >= 0) close(lockFile);
}

// A lock of the open file, which the system lets go when the process ends in any way. A folder where no lock
// can be made, such as a read-only one, is played unlocked.
void FolderFiles::Lock() {
    const fs::path path = folder / kLockName;
    lockFile = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (lockFile < 0) lockFile = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    struct stat status {};
    if (lockFile >= 0 && (fstat(lockFile, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(lockFile);
        lockFile = -1;
        errno = EINVAL;
    }
    if (lockFile < 0) {
        Log::Warning("The data folder cannot be locked, so another copy of the game could use it too: {}",
                     LastError().message());
        return;
    }
    if (flock(lockFile, LOCK_EX | LOCK_NB) == 0) return;
    const std::error_code reason = LastError();
    close(lockFile);
    lockFile = -1;
    if (reason == std::errc::operation_would_block)
        throw FatalError(
            fmt::format("another copy of the game is using the data folder {}", folder.string()));
    Log::Warning("The data folder cannot be locked, so another copy of the game could use it too: {}",
                 reason.message());
}

// The journal was renamed into place whole, so one that cannot be read through was not written by the game.
// One whose files were written since by something else, such as a build that knows no journal, is older than
// they are, and is dropped.
void FolderFiles::CompleteJournal() {
    std::optional<std::string> journal;
    try {
        journal = Read(kJournalName);
        if (!journal) return;
    } catch (const FileError& error) {
        Log::Error("An unfinished save cannot be read: {}", error.what());
        return;
    }
    const std::optional<Entries> entries = ParseJournal(*journal);
    Texts texts;
    try {
        if (!entries) {
            Log::Error("{} is damaged and was kept as {}", kJournalName, KeepCopy(kJournalName));
        } else if (std::ranges::all_of(*entries, [&](const auto& named) {
                       const std::optional<std::string> now = Peek(folder / named.first);
                       return now == named.second.text || Fingerprint(now) == named.second.before;
                   })) {
            Log::Info("Completing the save that was cut short");
            for (const auto& [name, entry] : *entries) texts.emplace(name, entry.text);
            for (const auto& [name, text] : texts) Replace(name, text);
        } else {
            Log::Warning("An unfinished save is older than the files it would replace, and was dropped");
        }
        fs::remove(folder / kJournalName);
    } catch (const std::exception& error) {
        Log::Error("An unfinished save cannot be completed: {}", error.what());
        const auto* fileError = dynamic_cast<const FileError*>(&error);
        lastFailure = fileError ? TroubleOf(*fileError) : SavingTrouble::Failed;
        journalLeft = fs::exists(folder / kJournalName);
        unfinished = std::move(texts);
    }
}

void FolderFiles::WaitFor(std::string_view name) const {
    if (writer) writer->Wait(name);
}

void FolderFiles::WriteBehind(std::string_view name, std::string text) {
    staged.insert_or_assign(std::string(name), std::move(text));
}

void FolderFiles::Commit() {
    if (staged.empty()) return;
    if (beforeCommit) beforeCommit();
    if (!writer) writer = std::make_unique<Writer>(*this);
    writer->Hand(std::exchange(staged, {}));
}

void FolderFiles::WaitForWrites() {
    Commit();
    WaitFor({});
}

SavingTrouble FolderFiles::Trouble() const {
    const SavingTrouble failure = lastFailure.load();
    return lasting != SavingTrouble::None ? lasting : failure;
}

void FolderFiles::ReportTrouble(SavingTrouble trouble) {
    if (lasting == SavingTrouble::None) lasting = trouble;
}

// A file is written alone by its own rename. More than one go through the journal, and so does any while a
// journal may be left: the next start would write its older text over the file. What a failed commit held is
// written again with the next, as one, so that the files never mix two commits.
void FolderFiles::ReplaceTogether(Texts texts) {
    texts.merge(unfinished);  // The newer texts stay.
    unfinished.clear();
    try {
        if (texts.size() == 1 && !journalLeft) {
            Replace(texts.begin()->first, texts.begin()->second);
        } else {
            Entries entries;
            for (const auto& [name, text] : texts)
                entries.emplace(name, Entry{text, Fingerprint(Peek(folder / name))});
            Replace(kJournalName, JournalOf(entries));
            journalLeft = true;
            for (const auto& [name, text] : texts) Replace(name, text);
            std::error_code error;
            if (!fs::remove(folder / kJournalName, error) && error)
                Fail("remove", folder / kJournalName, error);
            journalLeft = false;
        }
        lastFailure = SavingTrouble::None;
        loggedFailure.clear();
    } catch (const FileError& error) {
        // Mid-race every broken prop saves: a file that cannot be written would fill the log.
        if (std::exchange(loggedFailure, error.what()) != error.what())
            Log::Error("Saving failed: {}", error.what());
        lastFailure = TroubleOf(error);
        unfinished = std::move(texts);
    }
}

std::optional<std::string> FolderFiles::Read(std::string_view name) const {
    if (const auto entry = staged.find(name); entry != staged.end()) return entry->second;
    WaitFor(name);
    return ReadRegular(folder / name);
}

void FolderFiles::Write(std::string_view name, std::string_view text) {
    if (staged.contains(name)) Commit();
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
    if (staged.contains(name)) Commit();
    WaitFor(name);
    const fs::path path = folder / name;
    if (!Put(OpenRegular("append to", path, O_WRONLY | O_CREAT | O_APPEND), text)) Fail("append to", path);
}

std::string FolderFiles::KeepCopy(std::string_view name) {
    if (staged.contains(name)) Commit();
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
