/*
 * Wraps the kit's widgets for developer tools, setting plain text directly on the labels.
 */
#include "content/devtools/tool_widgets.h"

namespace skidline::kit {

ButtonParts AddToolButton(Node parent, const Place& place, const std::string& text, Color color) {
    ButtonParts button = AddButton(parent, text, place, "", color);
    // The kit's button was given an empty caption above, so the text is written here as it stands.
    button.label->text = text;
    return button;
}

WindowFrame MakeToolFrame(Node root, const std::string& title, Vec2 size) {
    const Window window = MakeWindow(root, {.size = size, .color = palette::kPanelDark});
    window.title.text = title;
    window.view.startsShown = true;
    return window;
}

Label& AddNumberRow(Node parent, const Place& place, const std::string& name,
                    std::function<void(const std::string&)> onEntered) {
    SceneObject& row = AddGroup(parent, name + " row", place);
    TextField& field = AddTextField(row, name, Right(0, 0, 190, 68));
    // The field is already empty when onEntered runs, since the exchange is evaluated first.
    // Ending an edit without typing therefore passes an empty string, which the receiver must
    // accept.
    field.onEndEdit.Subscribe([&field, onEntered = std::move(onEntered)](const std::string&) {
        // Emptied, so that a later tap into the field does not enter the same text again.
        onEntered(std::exchange(field.text, ""));
    });
    // Shows the bare name until a tool writes its value into the label.
    return AddText(row, "Value", Stretch(0, 205, 0, 0), name, kBody.Sized(34).Left());
}

}  // namespace skidline::kit
