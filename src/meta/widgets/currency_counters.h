#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skidline {

class Image;
class Label;

/// Keeps a label showing the player's money.
class UIMoney : public Component {
public:
    Ref<Label> text;

private:
    void OnStart() override;
    void Refresh();
};

/// Keeps a label showing the player's diamonds.
class UIDiamonds : public Component {
public:
    /// The icon for every price and reward in diamonds, from the moment that a counter is created.
    static Sprite& DiamondSprite();

    Ref<Label> text;
    Ref<Image> image;  ///< Optional.

private:
    void OnCreate() override;
    void OnStart() override;
    void Refresh();
};

}  // namespace skidline
