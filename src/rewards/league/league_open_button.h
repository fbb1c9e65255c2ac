#pragma once

#include "engine/scene/component.h"

namespace skidline {

class Button;
class Image;
class Label;
class LeagueView;

/// The league's menu button: the player's cups, the way to the next step, and a pin while one is claimable.
class LeagueOpenButton : public Component {
public:
    Ref<Image> _progressImage;
    Ref<LeagueView> _view;
    Ref<Button> _button;
    Ref<SceneObject> _availableRewardPin;
    Ref<Label> _cupsCount;

    void UpdateProgress();
    /// Opens the league screen.
    void OnClick();
    /// Makes `OnClick` the button's only handler.
    void SetComponents(LeagueView& leagueView);

private:
    void OnStart() override;
    void OnLateFrame() override;

    bool isFirstFrame = true;
};

}  // namespace skidline
