/*
 * Converts the player record to JSON and back, with saving and loading both going through the
 * current world's `SaveFile`.
 */
#include "core/record/saving_system.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/stored_file.h"
#include "support/record_json.h"

namespace skidline::SavingSystem {
namespace {

struct SaveFile : StoredFile {
    // Drops the leading slash of `FileName`.
    SaveFile() : StoredFile(Provided<DataFiles>(), std::string(FileName.substr(1))) {}
};

}  // namespace

// Mid-race every broken prop saves, so the disk must not hold up a frame.
void SaveData(const SavingsForSDKs& record) {
    // The text is made before this returns, so later changes to the record need another save.
    World::Current().Local<SaveFile>().StoreBehind(ToJson(record));
}

void WaitUntilSaved() {
    Provided<DataFiles>().WaitForWrites();
}

bool CanRecord() {
    if (Provided<DataFiles>().Trouble() == SavingTrouble::None) return true;
    Log::Warning("Not granted, as progress cannot be saved");
    return false;
}

std::optional<SavingsForSDKs> LoadSavings() {
    std::optional<SavingsForSDKs> record;
    World::Current().Local<SaveFile>().Load([&](const std::string& text) {
        std::string problem;
        record = FromJson<SavingsForSDKs>(text, &problem);
        // Throwing tells `Load` that the text is damaged; `record` is already empty, so the caller
        // gets nothing.
        if (!record) throw std::runtime_error(problem);
    });
    return record;
}

}  // namespace skidline::SavingSystem
