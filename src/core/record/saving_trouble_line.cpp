#include "core/record/saving_trouble_line.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "support/single_instance.h"

namespace skidline {

std::string_view SavingTroubleLine::KeyOf(SavingTrouble trouble) {
    switch (trouble) {
        case SavingTrouble::None: return {};
        case SavingTrouble::DiskFull: return "Progress cannot be saved: the disk is full";
        case SavingTrouble::NoPermission: return "Progress cannot be saved: the game may not write its files";
        case SavingTrouble::Unreadable: return "Progress cannot be saved: a save file cannot be read";
        case SavingTrouble::Failed: return "Progress cannot be saved: a file cannot be written";
    }
    return {};
}

void SavingTroubleLine::OnCreate() {
    if (ClaimInstance(instance, *this)) KeepAcrossScenes(Object());
}

void SavingTroubleLine::OnFrame() {
    const SavingTrouble trouble = Provided<DataFiles>().Trouble();
    if (trouble == shown) return;
    shown = trouble;
    if (trouble != SavingTrouble::None) text->SetKey(std::string(KeyOf(trouble)));
    line->SetActive(trouble != SavingTrouble::None);
}

}  // namespace skidline
