#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skidline {

/// Named animations of an object, of which one plays at a time.
class Animator : public Component {
public:
    /// Sets the first pose and returns the tween, or sequence of tweens, that goes on from it.
    using State = std::function<Tween(SceneObject& object)>;

    std::map<std::string, State> states;

    /// Plays that state from its beginning. An unknown name logs an error.
    void Play(const std::string& stateName);

private:
    void OnDisable() override { playing.Kill(); }

    Tween playing;
};

}  // namespace skidline
