#include "platform/desktop/folder_files.h"

#include <cerrno>
#include <fstream>

#include <fmt/format.h>

#include "engine/base/errors.h"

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

FolderFiles::FolderFiles(fs::path dataFolder) : folder(std::move(dataFolder)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw FatalError(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
}

std::optional<std::string> FolderFiles::Read(std::string_view name) const {
    const fs::path path = folder / name;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) Fail("read", path, error);

    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) Fail("read", path);
    return text;
}

// No fsync: waiting for the disk would stall a race, and the rename alone protects against a kill.
void FolderFiles::Write(std::string_view name, std::string_view text) {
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
    if (!Put(folder / name, text, std::ios::app)) Fail("append to", folder / name);
}

std::string FolderFiles::KeepCopy(std::string_view name) {
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}.damaged-{}", name, number);
        std::error_code error;
        if (fs::copy_file(folder / name, folder / copy, error)) return copy;
        if (error != std::errc::file_exists) Fail("copy", folder / name, error);
    }
}

}  // namespace skidline
