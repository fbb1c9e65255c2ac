#pragma once

#include <functional>
#include <string>

#include "content/ui/kit.h"

/// The kit's widgets with texts that are not translated: only developers read these.
namespace skidline::kit {

/// Named as its text.
ButtonParts AddToolButton(Node parent, const Place& place, const std::string& text,
                          Color color = palette::kBlue);

/// Makes the object a window that shows for as long as it is active.
WindowFrame MakeToolFrame(Node root, const std::string& title, Vec2 size);

/// A label for a rule to write, and at its right a field named `name` that hands over what was typed.
Label& AddNumberRow(Node parent, const Place& place, const std::string& name,
                    std::function<void(const std::string&)> onEntered);

}  // namespace skidline::kit
