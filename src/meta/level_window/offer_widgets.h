#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

// The pieces of the car window that come in lists. The window writes them; they do nothing by themselves.
namespace skidline {

class Image;
class Label;

/// The blueprints held of those that a car needs. Its object also has a `View`.
class BluePrintsProgress : public Component {
public:
    Ref<Image> carBlueprintsProgressSlider;
    Ref<Label> carPriceText;
};

class BuyCarForResourcesButton : public Component {
public:
    enum class ResourceType { money, diamonds };

    ResourceType resource = ResourceType::money;
    Ref<Label> carPriceForText;
};

/// The parts of a button that offers money or blueprints for an ad.
struct RewardForAdsParts {
    Ref<SceneObject> buttonObject;
    Ref<Label> moneyForAds;  ///< The amount offered.
    std::vector<Ref<Image>> imprProgress;
    Ref<SceneObject> adsIcon;      ///< On while the offer is ready.
    Ref<SceneObject> loadingIcon;  ///< On during the cool-down.
    bool hidedObject = false;  ///< Left as it is when the offers are switched on, unless to pay for a car.
    Ref<Label> countdownText;
};

class ResourcesForAdsButton : public Component, public RewardForAdsParts {
private:
    void OnCreate() override { buttonObject = Object(); }
};

}  // namespace skidline
