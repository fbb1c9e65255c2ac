/*
 * Writes a balance from the saved data into a label, at the start and again at each DataChanged.
 * The diamond counter also publishes its icon through the current world.
 */
#include "meta/widgets/currency_counters.h"

#include "core/data_controller.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace skidline {

namespace {
struct DiamondIcon {
    Sprite sprite;
};
}  // namespace

void UIMoney::OnStart() {
    Refresh();
    DataController::instance->DataChanged.Subscribe(this, &UIMoney::Refresh);
}

void UIMoney::Refresh() {
    text->text = std::to_string(DataController::instance->savingsData.money);
}

Sprite& UIDiamonds::DiamondSprite() {
    return World::Current().Local<DiamondIcon>().sprite;
}

void UIDiamonds::OnCreate() {
    // A counter without an image leaves the shared sprite as it is; among several with one, the
    // last created wins.
    if (image) DiamondSprite() = image->sprite;
}

void UIDiamonds::OnStart() {
    Refresh();
    DataController::instance->DataChanged.Subscribe(this, &UIDiamonds::Refresh);
}

void UIDiamonds::Refresh() {
    text->text = std::to_string(DataController::instance->savingsData.diamonds);
}

}  // namespace skidline
