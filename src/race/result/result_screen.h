#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skidline {

class AdsController;
class Canvas;
class GameoverController;
class Image;
class Label;
class View;
struct GameOverData;

/// What both result screens have: the place badge, the new car, and the car part with its claim.
class ResultScreen : public Component {
public:
    Ref<Canvas> masterCanvas;
    Ref<View> gameoverWindowMain;
    Ref<View> gameoverWindowBGFirts;
    Ref<View> gameoverWindowBG;  ///< With lines.

    Ref<View> positionBlock;
    /// A badge for each place, all switched off. The last serves the remaining places, with `positionText`.
    std::vector<Ref<SceneObject>> positionNumberObject;
    Ref<Label> positionText;
    Ref<Label> finalMoney;

    Ref<Image> openCarProgress;
    Ref<Label> carPriceText;
    Ref<View> newCarWindow;
    Ref<Image> newCarImage;

    Ref<View> carPartOpeningWindow;
    Ref<Image> carPartTypeImage;
    Sprite wheelSprite, capotSprite, roofSprite;
    Sprite colorSprite;  ///< Not used.
    Ref<Image> carPartProgressImage;
    Ref<Label> carPartProgressText;
    Ref<View> openedCarPartWindow;
    Ref<Image> carPartImage;
    Ref<SceneObject> adsIconCarPart;
    Ref<SceneObject> loadingCarPart;  ///< Replaces the icon when there is no ad to show.

    void LooseCarPartButton();
    /// Developer shortcut: claims the part without an ad.
    void TakeCarPartButtonTEST() { ClaimCarPart(); }

protected:
    /// What the screen is waiting for the player to decide.
    enum class Offer { None, Money, Blueprints, CarPart, BonusReplay };

    /// Seconds.
    struct PartTiming {
        float delay, fill, stay;
    };

    virtual const GameOverData& Outcome() const = 0;

    /// True only for the first answer to the open offer, so that nothing is paid or closed twice.
    bool Answer(Offer offer);
    /// False when that offer is not open or no ad can be shown.
    bool RequestAd(Offer offer, const std::string& placement);
    /// The same, and a refusal turns the button's ad icon into its loading icon.
    bool RequestAd(Offer offer, const std::string& placement, SceneObject& adIcon, SceneObject& loadingIcon);
    bool RequestCarPartAd();
    void ClaimCarPart();

    void FindControllers();
    void ShowPlaceBadge();
    bool HasCarPart() const;
    Sequence CarPartWindowCoorutine(PartTiming timing);

    /// How full a bar is at `count` of `whole`; full where nothing is needed.
    static float Share(int count, int whole);
    static Tween Fill(Image& bar, float share, float seconds);

    Ref<GameoverController> gameoverController;
    Ref<AdsController> adsController;
    Offer openOffer = Offer::None;
    bool isClameOrLooseCarPart = false;
    bool endOfCarPartWindowAnim = false;

private:
    const Sprite& CarPartTypeSprite() const;
};

}  // namespace skidline
