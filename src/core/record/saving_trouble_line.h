#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "platform/data_files.h"

namespace skidline {

class LocalizedText;

/// Tells the player in one line, over every screen, that progress cannot be saved and why, for as long as
/// that holds. The first one survives scene loads; later ones remove themselves.
class SavingTroubleLine : public Component {
public:
    static inline Ref<SavingTroubleLine> instance;

    Ref<SceneObject> line;  ///< Shown while there is trouble, at the top in the middle.
    Ref<LocalizedText> text;
    /// Where the line is, as anchored to the top's middle, and its size, in pixels.
    struct Spot {
        Vec2 position;
        Vec2 size;
    };
    Spot atTop;
    Spot belowBanner;  ///< While a banner ad is at the top: in landscape, between races.
    Spot belowHud;     ///< In a race, under the HUD's top row, whose heading would cover it at the top.

    /// The caption's key for the trouble; empty for none.
    static std::string_view KeyOf(SavingTrouble trouble);

private:
    void OnCreate() override;
    void OnFrame() override;

    const Spot& SpotNow() const;

    SavingTrouble shown = SavingTrouble::None;
    const Spot* placedAt = nullptr;
};

}  // namespace skidline
