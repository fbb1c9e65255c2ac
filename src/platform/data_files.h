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
    virtual void Append(std::string_view name, std::string_view text) = 0;
    /// Copies the file to a name that is not yet taken, and returns that name.
    virtual std::string KeepCopy(std::string_view name) = 0;

    /// Where files go that can be made again. It may not exist yet.
    virtual std::filesystem::path CacheFolder() const = 0;
};

}  // namespace skidline
