/*
 * Shows one daily reward as ready, waiting or claimed, and runs the action it was given when
 * pressed. Initialize must come before the first SetState, because Paint goes back to the colours
 * it records.
 */
#include "rewards/daily/daily_reward_button1.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"

namespace skidline {

void DailyRewardButton1::OnCreate() {
    // Subscribed once; the action is looked up at each press, so Initialize can replace it without
    // subscribing again. An empty action is ignored.
    button->onClick.Subscribe(this, [this] {
        // A copy, since the week's last claim initialises this button again.
        if (const auto action = onClick) action();
    });
}

void DailyRewardButton1::Initialize(const std::string& description, std::function<void()> clickAction,
                                    RewardType rewardType) {
    // Whatever colours the images have at this call become the ones Paint uses for an ordinary
    // waiting button.
    backgroundMainImageColor = backgroundMainImage->color;
    buttonColor = buttonImage->color;
    descriptionText->text = description;
    descriptionText->Object().SetActive(!description.empty());
    onClick = std::move(clickAction);
    type = rewardType;
}

// Changes only the picture and text; the click action and reward type stay.
void DailyRewardButton1::ShowReplacement(const std::string& description) {
    mainImage->Object().SetActive(false);
    moneyImage->Object().SetActive(true);
    descriptionText->text = description;
    descriptionText->Object().SetActive(true);
}

void DailyRewardButton1::SetState(State newState, const std::string& timerString) {
    // Later calls are ignored only when both flags are set. `lockState` is set by the first call
    // that gets through, so while `lockState1` is false the state can still be changed.
    if (lockState && lockState1) return;
    button->interactable = newState == State::Ready;
    timerText->text = timerString;
    timerText->Object().SetActive(newState == State::Waiting);
    readyRewardText->SetActive(newState == State::Ready);
    receivedRewardText->SetActive(newState == State::Claimed);
    Paint(newState);
    lockState = true;
}

void DailyRewardButton1::Paint(State newState) const {
    const bool isLastDay = lockBackGOfor7DayButton;
    if (isLastDay) ImageBackForD7Button->Object().SetActive(newState == State::Ready);
    // The last day's button has this gradient while waiting too, together with the background
    // gradient below.
    gradient->SetEnabled(newState == State::Ready || (isLastDay && newState == State::Waiting));
    backgroundMainImageGradient->SetEnabled(newState == State::Waiting);
    switch (newState) {
        case State::Ready:
            buttonImage->color = kWhite;
            backgroundMainImage->color = backgroundMainImageGreen;
            break;
        case State::Waiting:
            buttonImage->color = isLastDay ? kWhite : buttonColor;
            backgroundMainImage->color = backgroundMainImageColor;
            break;
        case State::Claimed:
            buttonImage->color = isLastDay ? kWhite.Shaded(0.5f) : recievedColor;
            backgroundMainImage->color = recievedBackgroundMainImageColor;
            break;
    }
}

void DailyRewardButton1::SetNext() {
    constexpr int kStateCount = 3;
    // Cleared first, or SetState could return at once. The state then moves on by one and wraps: 2
    // becomes (2 + 1) % 3 = 0.
    lockState = false;
    state = (state + 1) % kStateCount;
    SetState(static_cast<State>(state), "0");
}

}  // namespace skidline
