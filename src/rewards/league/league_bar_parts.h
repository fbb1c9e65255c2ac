#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace skidline {

class Image;
class Label;

/// Exchanges the object's x and y. That stands the bar upright in portrait, and done again to something on
/// the bar, makes that read normally.
void SwapAxes(SceneObject& object);

/// Marks the league's bar. Child 0 is the track; child 1 is the fill, whose own child 0 is its inside.
class ProgressBarEntity : public Component {};

/// A step's number of cups, on the bar.
class LeagueNumber : public Component {
public:
    Color _notAchievedMain, _notAchievedBackground;
    Ref<Image> _mainImage, _backgroundImage;
    Ref<Label> text;

    void SetNotAchievedState();

private:
    void OnStart() override;
};

}  // namespace skidline
