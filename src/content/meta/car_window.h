#pragma once

#include "content/meta/meta_screen.h"

namespace skidline {

class ResourcesForAdsButton;

/// The car's name and figures, the race buttons, and the panel that holds either its upgrades or the garage.
void AddCarWindow(MetaScreen& screen);

// The parts of it. Each fills `panel`: 620 x 590, or 1020 x 420 in portrait.

void AddUpgrades(MetaScreen& screen, SceneObject& panel);
void AddCarSale(MetaScreen& screen, SceneObject& panel);
void AddGarage(MetaScreen& screen, SceneObject& panel);

/// An amount of a currency for an ad, with a countdown in place of the video mark while it cools down.
ResourcesForAdsButton& AddAdOffer(kit::Node parent, std::string name, const kit::Place& place,
                                  const std::string& currencyArt);

}  // namespace skidline
