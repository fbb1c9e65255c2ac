#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

namespace skidline {

class Button;

/// Offers a league step's prizes: once, or twice over for an ad. Its object has an `AppearingDisappearing`.
class LeagueAdsRequestWindow : public Component {
public:
    // One entry for each of at least three slots, which are hidden until filled.
    std::vector<Ref<SceneObject>> itemRewards;
    std::vector<Ref<Image>> lootImages, blueprintImages;
    std::vector<Ref<Label>> lootAmounts;

    /// Where the buttons go in portrait; siblings of the buttons.
    Ref<SceneObject> _collectX2ButtonPosVertical, _collectButtonPosVertical;
    Ref<Button> _collectX2Button, _collectButton;
    std::function<void()> _collect, _collectX2;

    void FillSlot(int slot, const Sprite& icon, int amount, bool isBlueprints);
    void SetActionCollectAndCollectX2(std::function<void()> collect, std::function<void()> collectX2);
    void Collect();
    /// Hides at once; `_collectX2` runs only if the ad pays out.
    void CollectX2();

private:
    void OnStart() override;
};

}  // namespace skidline
