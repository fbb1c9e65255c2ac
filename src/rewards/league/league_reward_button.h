#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics.h"

namespace skidline {

class Button;
class UiRect;

/// The card of one league step, which grows around its prizes.
class LeagueRewardButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> _backgroundImage;       ///< The border.
    Ref<Image> _itemsBackgroundImage;  ///< Its object has an `ImageGradient`.
    Color _transparentColor = kClear;
    Color _baseBackgroundImageColor;
    Color _itemsBackgroundImageColorOnClaimed, _itemsBackgroundImageColorOnReady;
    Color _backgroundImageColorOnReady, _backgroundImageOnClaimed;
    /// An image holding a smaller image (child 0), the blueprint badge (child 1) and the amount's label.
    Template _itemPrefab;
    Template _modeItemPrefab;       ///< An image holding the picture (child 0) and a `LocalizedText`.
    Ref<SceneObject> _itemsParent;  ///< Has a `RowLayout`.
    Ref<SceneObject> _readyObject, _claimedMarkVertical, _claimedMark;

    void AddItem(const Sprite& sprite, int count, bool toSmallMainImage, bool enableBlueprintsImage);
    /// `nameMode` is a localisation key.
    void AddModeItem(const Sprite& sprite, const std::string& nameMode);
    void SetReady();
    void SetClaimed();
    /// Once this frame is laid out, makes `to` a border around `from`.
    Sequence CopyActualRect(Ref<UiRect> from, Ref<UiRect> to);

private:
    void OnEnable() override { FitBackground(); }
    void FitBackground();
    void Paint(Color border, Color inside) const;

    std::vector<Ref<Image>> _items;
};

}  // namespace skidline
