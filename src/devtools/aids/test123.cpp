#include "devtools/aids/test123.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "engine/spline/spline.h"
#include "engine/ui/graphics.h"

namespace skidline {
namespace {

/// A label of this name says nothing about where it is; its parent does.
constexpr std::string_view kUnnamedLabel = "Text (TMP)";

}  // namespace

Sequence Test123::ListSplineUsers() {
    co_await EndOfFrame();
    for (const SplineUser* user : FindAll<SplineUser>())
        Log::Info("{} {}", TypeName(typeid(*user)), user->Object().name);
}

void Test123::CheckFonts() {
    for (const Label* label : FindAll<Label>()) {
        if (label->font == font) continue;
        const SceneObject& object = label->Object();
        Log::Info("{}",
                  object.name == kUnnamedLabel && object.Parent() ? object.Parent()->name : object.name);
    }
}

}  // namespace skidline
