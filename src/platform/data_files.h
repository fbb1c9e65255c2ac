#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace skidline {

/// The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::error_code why = {})
        : std::runtime_error(message), reason(why) {}

    std::error_code reason;  ///< The system's, where it gave one.
};

/// Why what the game changes may not reach the disk.
enum class SavingTrouble {
    None,
    DiskFull,
    NoPermission,
    Unreadable,  ///< A file could not be read nor kept as a copy, so it must not be overwritten.
    Failed,      ///< Any other failed write.
};

/// The trouble that a failed read or write of a file stands for.
SavingTrouble TroubleOf(const FileError& error);

/// The files in the game's persistent data folder, by name. Every failure is a `FileError`.
class DataFiles {
public:
    virtual ~DataFiles() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// Replaces the file in one step: after a failure or a kill it is whole, old or new.
    virtual void Write(std::string_view name, std::string_view text) = 0;
    /// Like `Write`, but done by a writer in the background, so that the caller does not wait for the disk.
    /// The texts handed over between two `Commit`s land together: after a kill, the next start finds all of
    /// them or none. Of the texts for one file that are not written yet, only the newest is. A failure is
    /// logged and kept as the `Trouble`, as nobody is left to hear of it. Every other call on that file
    /// commits and waits until it is written.
    virtual void WriteBehind(std::string_view name, std::string text) = 0;
    /// Hands what `WriteBehind` was given since the last commit to the writer, as one.
    virtual void Commit() = 0;
    /// Commits, and returns once everything handed to `WriteBehind` is written, or has failed.
    virtual void WaitForWrites() = 0;
    virtual void Append(std::string_view name, std::string_view text) = 0;
    /// Copies the file to a name that is not yet taken, and returns that name.
    virtual std::string KeepCopy(std::string_view name) = 0;

    /// What keeps changes from reaching the disk: the last commit failed, or a file is not to be overwritten.
    virtual SavingTrouble Trouble() const = 0;
    /// For a file that cannot be used nor kept: what is stored from now on may not all reach the disk.
    virtual void ReportTrouble(SavingTrouble trouble) = 0;

    /// Where files go that can be made again. It may not exist yet.
    virtual std::filesystem::path CacheFolder() const = 0;
};

}  // namespace skidline
