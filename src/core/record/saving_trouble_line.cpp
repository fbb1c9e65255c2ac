/*
 * Each frame picks the line's spot, then compares the data files' current trouble with the one
 * last shown and updates the caption and visibility when they differ. Placing comes first, so the
 * line is already in position when it appears.
 */
#include "core/record/saving_trouble_line.h"

#include "core/data_controller.h"
#include "core/scenes_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "race/hud/race_top_panel.h"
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
    // Reached for a value outside the enumeration. With no default case above, compilers can warn
    // about a trouble that lacks a caption.
    return {};
}

void SavingTroubleLine::OnCreate() {
    if (ClaimInstance(instance, *this)) KeepAcrossScenes(Object());
}

// The banner is the ad network's own, over everything, so the line makes room for it, as it does for the HUD.
const SavingTroubleLine::Spot& SavingTroubleLine::SpotNow() const {
    // A prefix match, so scenes whose names extend `kMetaScene` count too.
    const bool banner = DataController::instance && !DataController::instance->IsVertical &&
                        Scenes::Current().ActiveName().starts_with(ScenesController::kMetaScene);
    if (banner) return belowBanner;
    const bool racing = RaceTopPanel::shown && RaceTopPanel::shown->IsActiveAndEnabled();
    return racing ? belowHud : atTop;
}

void SavingTroubleLine::OnFrame() {
    const Spot& spot = SpotNow();
    // Spots are compared by address, which works because `SpotNow` returns a reference to one of
    // this object's own members. A hidden line is placed again every frame.
    if (&spot != placedAt || !line->IsActive()) {
        placedAt = &spot;
        auto& place = line->Require<UiRect>();
        place.SetSizeDelta(spot.size);
        place.SetAnchoredPosition(spot.position);
    }
    const SavingTrouble trouble = Provided<DataFiles>().Trouble();
    // `shown` starts as `None`, so the line has to start hidden: without trouble nothing below
    // runs to hide it.
    if (trouble == shown) return;
    shown = trouble;
    // When the trouble ends the old caption stays, as the line is hidden next.
    if (trouble != SavingTrouble::None) text->SetKey(std::string(KeyOf(trouble)));
    line->SetActive(trouble != SavingTrouble::None);
}

}  // namespace skidline
