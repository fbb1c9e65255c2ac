/*
 * Works out a view's progress on demand from the time and progress of its last turn, without
 * updating anything per frame.
 */
#include "engine/ui/view.h"

#include "engine/math/math.h"
#include "engine/scene/time.h"

namespace skidline {

void View::Show() {
    Turn(true, Progress());
}

void View::Hide() {
    Turn(false, Progress());
}

void View::ShowAtOnce() {
    Turn(true, 1);
}

void View::HideAtOnce() {
    Turn(false, 0);
}

float View::Progress() const {
    const float goal = IsShown() ? 1 : 0;
    if (!shown || motion == Motion::None || seconds <= 0) return goal;
    const float step = static_cast<float>(Time::RealNow() - timeOfTurn) / seconds;
    // At 0.25 seconds, hiding 0.1 seconds into the entrance starts back from 0.4, not from 1.
    return Clamp01(progressAtTurn + (IsShown() ? step : -step));
}

void View::Turn(bool show, float fromProgress) {
    shown = show;
    progressAtTurn = fromProgress;
    timeOfTurn = Time::RealNow();
}

}  // namespace skidline
