#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/data_files.h"

namespace skidline {

/// A data file that is read once and then rewritten whole, and never lost: one that cannot be used is kept as
/// a copy, and if that fails it is not overwritten, which the folder's `Trouble` then tells. Failures are
/// logged, not thrown.
class StoredFile {
public:
    StoredFile(DataFiles& folder, std::string fileName) : files(folder), name(std::move(fileName)) {}
    /// Waits for what `StoreBehind` handed over, so that none of it is lost.
    ~StoredFile();
    StoredFile(const StoredFile&) = delete;
    StoredFile& operator=(const StoredFile&) = delete;

    /// Hands the text to `parse`, which throws if it is damaged. False for that, and for a missing or empty
    /// file.
    bool Load(const std::function<void(const std::string& text)>& parse);
    bool Store(std::string_view text);
    /// Like `Store`, but the file is written in the background, with the rest of its commit; a failure is
    /// only logged. False when the file is not to be overwritten.
    bool StoreBehind(std::string text);

private:
    void SetAside(std::string_view problem);

    DataFiles& files;
    std::string name;
    bool mustNotOverwrite = false;
    bool handedOver = false;
    std::string lastFailure;  ///< Of `Store`, logged once while it lasts.
};

}  // namespace skidline
