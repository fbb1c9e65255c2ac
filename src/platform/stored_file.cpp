#include "platform/stored_file.h"

#include <utility>

#include "engine/base/log.h"

namespace skidline {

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
        mustNotOverwrite = true;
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
        if (std::exchange(lastFailure, error.what()) != error.what())
            Log::Error("Saving failed: {}", error.what());
        return false;
    }
}

void StoredFile::StoreBehind(std::string text) {
    if (mustNotOverwrite) return;
    files.WriteBehind(name, std::move(text));
    handedOver = true;
}

}  // namespace skidline
