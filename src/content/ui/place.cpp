/*
 * Gives objects their rectangles and sets up the canvases they lie on, taking the orientation from
 * the current `GameSetup`.
 */
#include "content/ui/place.h"

#include "content/game_setup.h"

namespace skidline::kit {

UiRect& SetPlace(Node object, const Place& place) {
    // A rectangle that is already there is reused, so placing an object again moves it and adds no
    // second `UiRect`.
    UiRect& rect = object->Get<UiRect>() ? object->Require<UiRect>() : object->Add<UiRect>();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.offset);
    return rect;
}

SceneObject& AddGroup(Node parent, std::string name, const Place& place) {
    return SetPlace(parent->AddChild(std::move(name)), place).Object();
}

bool IsPortrait() {
    return GameSetup::Current().portrait;
}

Canvas& MakeCanvas(Node object, int sortingOrder) {
    Canvas& canvas = object->Add<Canvas>();
    // Read once, here: a canvas does not by itself follow a later change of `portrait`.
    canvas.referenceResolution = Oriented<Vec2>({1920, 1080}, {1080, 1920});
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

SceneObject& AddCanvas(std::string name, int sortingOrder) {
    return MakeCanvas(SceneObject::Create(std::move(name)), sortingOrder).Object();
}

}  // namespace skidline::kit
