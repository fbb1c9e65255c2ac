#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skidline {

/// The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files in the game's persistent data folder, by name. Every failure is a `FileError`.
class DataFiles {
public:
    virtual ~DataFiles() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// Replaces the file in one step: after a failure or a kill it is whole, old or new.
    virtual void Write(std::string_view name, std::string_view text) = 0;
    /// Like `Write`, but done by a writer in the background, so that the caller does not wait for the disk.
    /// Of the texts for one file that are not written yet, only the newest is. A failure is logged, as
    /// nobody is left to hear of it. Every other call on that file waits until it is written.
    virtual void WriteBehind(std::string_view name, std::string text) = 0;
    /// Returns once everything handed to `WriteBehind` is written, or has failed.
    virtual void WaitForWrites() const = 0;
    virtual void Append(std::string_view name, std::string_view text) = 0;
    /// Copies the file to a name that is not yet taken, and returns that name.
    virtual std::string KeepCopy(std::string_view name) = 0;

    /// Where files go that can be made again. It may not exist yet.
    virtual std::filesystem::path CacheFolder() const = 0;
};

}  // namespace skidline
