#pragma once

#include <filesystem>

#include "platform/data_files.h"

namespace skidline {

/// Data files in a folder of the computer.
class FolderFiles : public DataFiles {
public:
    /// Makes the folder; throws a `FatalError` when it cannot.
    explicit FolderFiles(std::filesystem::path dataFolder);

    std::optional<std::string> Read(std::string_view name) const override;
    void Write(std::string_view name, std::string_view text) override;
    void Append(std::string_view name, std::string_view text) override;
    std::string KeepCopy(std::string_view name) override;
    std::filesystem::path CacheFolder() const override { return std::filesystem::absolute(folder / "cache"); }

private:
    std::filesystem::path folder;
};

}  // namespace skidline
