#pragma once

#include "content/ui/kit.h"

namespace skidline {
class ResultScreen;
}

/// The pieces that both result screens are built from. Each links what it builds to `screen`.
namespace skidline::result_screen {

/// Makes `root` the canvas, and adds the two backgrounds and the empty main window.
void AddStage(SceneObject& root, ResultScreen& screen);
/// The medals of the first three places, and a plain one for the rest; 520 x 380 about that point.
void AddPlaceBadges(kit::Node parent, Vec2 center, ResultScreen& screen);

/// A window without a cross or a dimmer: the screen is dimmed already, and its counters stay bright.
kit::Window AddResultWindow(kit::Node parent, std::string name, const std::string& title, Vec2 size);
/// A picture of that size, over turning beams.
Image& AddPrize(kit::Node parent, const kit::Place& place, const std::string& art = "");

/// The two answers at the foot of a window's body.
struct OfferButtons {
    kit::ButtonParts accept;   ///< Asks for an ad.
    kit::ButtonParts decline;  ///< Escape presses it too.
};
/// "Take x2" and "Take", each with an amount of that currency.
OfferButtons AddDoublingButtons(kit::Node parent, const std::string& name, const std::string& currencyArt);

/// Gives an ad button a hidden spinner in the place of its video mark.
void AddLoadingMark(const kit::ButtonParts& button, Ref<SceneObject>& adIcon, Ref<SceneObject>& loadingIcon);

/// Returns the button that takes the car.
Button& AddNewCarWindow(kit::Node parent, ResultScreen& screen);
/// The part's progress, and its claim. Returns the button that asks for the ad.
Button& AddCarPartWindows(kit::Node parent, ResultScreen& screen);

}  // namespace skidline::result_screen
