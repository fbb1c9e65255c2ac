#pragma once

#include "driver/stage.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"

namespace skidline::test {

/// A stage with a bare canvas whose layout units are pixels, for tests of the toolkit without the game's
/// look.
class UiStage : public Stage {
public:
    UiStage() {
        Screen::Current().width = 1000;
        Screen::Current().height = 600;
        root.Add<Canvas>().referenceResolution = Screen::Current().Size();
        Step();
    }

    /// `position` is from the middle of the parent.
    static SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position = {},
                               Vec2 size = Vec2(100)) {
        SceneObject& box = parent.AddChild(std::move(name));
        UiRect& rect = box.Add<UiRect>();
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return box;
    }

    /// Its clicks are recorded in `clicks`.
    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 position = {}) {
        Button& button = AddBox(parent, name, position).Add<Button>();
        button.onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }

    /// A window that covers the screen and shields what is behind it.
    SceneObject& AddShield(std::string name) {
        SceneObject& shield = AddBox(root, std::move(name), {}, Screen::Current().Size());
        shield.Add<Image>().blocksTouches = true;
        return shield;
    }

    static constexpr Vec2 kMiddle{500, 300};
    SceneObject& root = SceneObject::Create("Canvas");
    std::vector<std::string> clicks;
};

}  // namespace skidline::test
