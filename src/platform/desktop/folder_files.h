#pragma once

#include <filesystem>
#include <memory>

#include "platform/data_files.h"

namespace skidline {

/// Data files in a folder of the computer.
class FolderFiles : public DataFiles {
public:
    /// Makes the folder; throws a `FatalError` when it cannot.
    explicit FolderFiles(std::filesystem::path dataFolder);
    /// Waits for the files still being written.
    ~FolderFiles() override;
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    std::optional<std::string> Read(std::string_view name) const override;
    void Write(std::string_view name, std::string_view text) override;
    void WriteBehind(std::string_view name, std::string text) override;
    void WaitForWrites() const override;
    void Append(std::string_view name, std::string_view text) override;
    std::string KeepCopy(std::string_view name) override;
    std::filesystem::path CacheFolder() const override { return std::filesystem::absolute(folder / "cache"); }

private:
    class Writer;

    void Replace(std::string_view name, std::string_view text) const;
    void WaitFor(std::string_view name) const;

    std::filesystem::path folder;
    std::unique_ptr<Writer> writer;  ///< Started by the first `WriteBehind`.
};

}  // namespace skidline
