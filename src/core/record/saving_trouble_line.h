#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/data_files.h"

namespace skidline {

class LocalizedText;

/// Tells the player in one line, over every screen, that progress cannot be saved and why, for as long as
/// that holds. The first one survives scene loads; later ones remove themselves.
class SavingTroubleLine : public Component {
public:
    static inline Ref<SavingTroubleLine> instance;

    Ref<SceneObject> line;  ///< Shown while there is trouble.
    Ref<LocalizedText> text;

    /// The caption's key for the trouble; empty for none.
    static std::string_view KeyOf(SavingTrouble trouble);

private:
    void OnCreate() override;
    void OnFrame() override;

    SavingTrouble shown = SavingTrouble::None;
};

}  // namespace skidline
