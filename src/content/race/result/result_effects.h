#pragma once

#include <functional>
#include <string>

#include "content/ui/kit.h"

/// The sounds and the confetti of the result screens, which follow what the rules show.
namespace skidline::result_screen {

/// Runs `action` each time that the view comes in.
void WhenShown(View& view, std::function<void()> action);
void SoundWhenShown(View& view, std::string sound);

/// Plays the sound, a few times a second at most, while the label counts in a shown view.
void TickWhileCounting(Label& label, std::string sound, float volume);

/// Rains over its whole rectangle.
class Confetti : public Component {
public:
    int count = 70;

    void Play();
};

Confetti& AddConfetti(kit::Node parent);

}  // namespace skidline::result_screen
