/*
 * Reads, replaces and guards one named file of a `DataFiles` folder, turning file errors into
 * return values, log lines and trouble reports. A failed `Load` decides through `SetAside` whether
 * the file may still be overwritten, and both ways of storing obey that decision, so load before
 * the first store.
 */
#include "platform/stored_file.h"

#include <cerrno>
#include <utility>

#include "engine/base/log.h"

namespace skidline {

SavingTrouble TroubleOf(const FileError& error) {
    using enum std::errc;
    const std::error_code& reason = error.reason;
    // `std::errc` has no name for an exceeded quota, hence the comparison with the raw `EDQUOT`.
    if (reason == no_space_on_device || reason == file_too_large || reason.value() == EDQUOT)
        return SavingTrouble::DiskFull;
    if (reason == permission_denied || reason == operation_not_permitted || reason == read_only_file_system)
        return SavingTrouble::NoPermission;
    return SavingTrouble::Failed;
}

StoredFile::~StoredFile() {
    if (handedOver) files.WaitForWrites();
}

bool StoredFile::Load(const std::function<void(const std::string&)>& parse) {
    mustNotOverwrite = false;
    try {
        const auto text = files.Read(name);
        if (!text || text->empty()) return false;
        parse(*text);
        return true;
    } catch (const std::exception& error) {
        SetAside(error.what());
        return false;
    }
}

void StoredFile::SetAside(std::string_view problem) {
    try {
        const std::string copy = files.KeepCopy(name);
        Log::Error("{} cannot be used and was kept as {}: {}", name, copy, problem);
    } catch (const FileError& error) {
        // Without a copy the unusable file is the only one left, so both stores refuse until
        // another `Load` clears the flag.
        mustNotOverwrite = true;
        files.ReportTrouble(SavingTrouble::Unreadable);
        Log::Error("{} cannot be used ({}) nor copied ({}), so changes will not be saved", name, problem,
                   error.what());
    }
}

bool StoredFile::Store(std::string_view text) {
    if (mustNotOverwrite) return false;
    try {
        files.Write(name, text);
        lastFailure.clear();
        return true;
    } catch (const FileError& error) {
        // `exchange` returns the previous reason while keeping the new one, so a repeated failure
        // logs once until its text changes or a save succeeds.
        if (std::exchange(lastFailure, error.what()) != error.what())
            Log::Error("Saving failed: {}", error.what());
        files.ReportTrouble(TroubleOf(error));
        return false;
    }
}

bool StoredFile::StoreBehind(std::string text) {
    if (mustNotOverwrite) return false;
    files.WriteBehind(name, std::move(text));
    handedOver = true;
    return true;
}

}  // namespace skidline
