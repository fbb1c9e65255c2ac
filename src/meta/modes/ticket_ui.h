#pragma once

#include "meta/modes/mode_ui.h"

namespace skidline {

/// Shows how many tickets a mode has.
class TicketUI : public Component {
public:
    /// Each mode's ticket picture. Filled as the labels are created; emptied when one goes.
    static ByModeName<Sprite>& modeNamesSprites();

    Ref<Image> _image;
    Ref<Label> _text;
    std::string _modeName;

    /// Leaves the text of a locked or unknown mode as it is.
    void UpdateText();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// Keeps its own object on while any mode can be entered.
class ModeAvailablePin : public Component {
public:
    void CheckState();

private:
    void OnEnable() override;
    void OnStart() override;
    Sequence ShowOnceTheCardsHaveHeard();
};

}  // namespace skidline
