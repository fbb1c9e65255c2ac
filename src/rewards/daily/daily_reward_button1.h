#pragma once

#include <functional>
#include <string>

#include "rewards/daily/daily_rewards1.h"

namespace skidline {

class Button;

/// One day of the chain of daily rewards.
class DailyRewardButton1 : public Component {
public:
    enum class State { Ready, Waiting, Claimed };
    using RewardType = DailyRewards1::Reward::RewardType;

    Ref<Button> button;
    Ref<Image> ImageBackForD7Button;  ///< Behind the last day, while that is ready.
    Ref<Image> buttonImage, backgroundMainImage;
    Ref<ImageGradient> gradient, backgroundMainImageGradient;  ///< On those two.
    Color backgroundMainImageGreen;                            ///< While ready.
    Color recievedBackgroundMainImageColor, recievedColor;     ///< Once claimed.
    Ref<Label> descriptionText, timerText;
    Ref<SceneObject> readyRewardText, receivedRewardText;
    bool lockBackGOfor7DayButton = false;  ///< This is the special last day.
    Ref<Image> mainImage;
    Ref<Image> moneyImage;          ///< Stands in for a reward that cannot be given.
    Ref<Image> carImageBlueprints;  ///< The blueprint badge.
    RewardType type = RewardType::NONE;
    bool lockState1 = false;  ///< Keeps the first state that it is given.

    /// Takes the images' present colours as those of waiting. A press runs only the latest action.
    void Initialize(const std::string& description, std::function<void()> clickAction, RewardType rewardType);
    void SetState(State newState, const std::string& timerString);
    /// Steps through the states, for looking at them.
    void SetNext();
    /// Shows `moneyImage` and this description in place of the reward.
    void ShowReplacement(const std::string& description);

private:
    void OnCreate() override;
    void Paint(State newState) const;

    Color buttonColor, backgroundMainImageColor;
    std::function<void()> onClick;
    bool lockState = false;
    int state = -1;
};

}  // namespace skidline
