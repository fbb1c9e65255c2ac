/*
 * Rebuilds the interface's draw list from nothing. Each canvas is walked from back to front,
 * parent before children, with tint, clip, motion and canvas scale handed down by value. An
 * object's effects are applied before its own graphics are painted, so they cover both it and
 * everything below it. Particle emitters outside any canvas come last and so lie on top. The
 * caches are trimmed before the first paint, since painting uses what they hold.
 */
#include "engine/ui/painter.h"

#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/paint/art_cache.h"
#include "engine/ui/paint/brush.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/view.h"

namespace skidline {
namespace {

constexpr float kFaintest = 1.0f / 255;
/// The most that a picture is enlarged before it is rasterised at the next size up. A pop's overshoot, of a
/// tenth, stays within it, and so draws on the resting size instead of rasterising all that the pop holds for
/// a few frames.
constexpr float kMostEnlarged = 1.11f;

/// What an object hands down to those below it.
struct Heritage {
    Brush brush;
    float canvasScale = 1;
    Mat4 motion;  ///< In screen space: the presses and view animations above.
    const View* movingView = nullptr;
};

// Leaves `point` where it is: at 100 with a scale of 0.6, the shift of 40 plus the scaled 60 is
// 100 again.
Mat4 ScaledAbout(Vec2 point, float scale) {
    return ComposeMatrix({point * (1 - scale), 0}, {}, Vec3(scale));
}

/// Slides start just off the screen.
Mat4 MotionOf(const View& view, const Rect& mover) {
    constexpr float kPopFrom = 0.6f;
    const Vec2 screen = Screen::Current().Size();
    // Falls from 1 to 0 as the view opens. At 1 a slide moves the mover by just enough for its
    // near edge to touch the screen's edge: one from the left is shifted by its own `max.x`, which
    // puts its right side at 0.
    const float away = 1 - Eased(Ease::OutCubic, view.Progress());
    switch (view.motion) {
        case View::Motion::Pop:
            return ScaledAbout(mover.Center(),
                               kPopFrom + (1 - kPopFrom) * Eased(Ease::OutBack, view.Progress()));
        case View::Motion::FromLeft: return ComposeMatrix({-mover.max.x * away, 0, 0});
        case View::Motion::FromRight: return ComposeMatrix({(screen.x - mover.min.x) * away, 0, 0});
        case View::Motion::FromTop: return ComposeMatrix({0, (screen.y - mover.min.y) * away, 0});
        case View::Motion::FromBottom: return ComposeMatrix({0, -mover.max.y * away, 0});
        default: return {};
    }
}

/// Full density for an object at its natural scale, and otherwise the next of a few sizes above.
float DensityOf(const SceneObject& object, float canvasScale) {
    // Reads the object's own matrix and not the inherited motion, so presses and view animations
    // do not cause art to be rasterised at new sizes.
    const Mat4& matrix = object.LocalToWorld();
    const float scale = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))) / canvasScale;
    // Sizes are half a doubling apart. A scale of 1 gives -0.3, rounded up to 0, for full density;
    // 1.2 gives 0.22, rounded up to 1, for 1.41 times as much. The clamp keeps the factor between
    // 0.5 and 4, and also catches a scale of 0, whose logarithm is minus infinity.
    const float halfDoublings = std::ceil(std::log2(scale / kMostEnlarged) * 2);
    return canvasScale * std::exp2(std::clamp(halfDoublings, -2.0f, 4.0f) / 2);
}

void ApplyButton(const Button& button, Heritage& state) {
    Color& tint = state.brush.tint;
    if (!button.interactable) tint = tint * button.disabledTint;
    const float depth = button.PressDepth();
    if (depth == 0) return;
    tint = tint * Lerp(kWhite, button.pressedTint, depth);
    // Multiplied on the right, the press acts before the motions from above, which then carry the
    // shrunken button along with them.
    state.motion *=
        ScaledAbout(ScreenRectOf(button.Object()).Center(), 1 + (button.pressedScale - 1) * depth);
}

// Gathers what all the components contribute before working out the transform and the clip,
// because both depend on the finished motion.
void ApplyEffects(const SceneObject& object, Heritage& state) {
    bool clips = false;
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        // Views and scroll views are tested ahead of the enabled check, so they take effect even
        // while disabled.
        if (const auto* view = dynamic_cast<const View*>(component)) {
            state.brush.tint.a *= Eased(Ease::OutQuad, view->Progress());
            // Only remembered here: the view may name another object as its mover, so the view
            // travels down the tree until that object is reached.
            if (view->Progress() < 1) state.movingView = view;
        } else if (dynamic_cast<const ScrollView*>(component)) {  // NOLINT(bugprone-branch-clone)
            clips = true;                                         // Even while disabled, unlike a plain clip.
        } else if (!component->IsEnabled()) {
            continue;
        } else if (const auto* group = dynamic_cast<const UiGroup*>(component)) {
            state.brush.tint.a *= Clamp01(group->alpha);
        } else if (const auto* button = dynamic_cast<const Button*>(component)) {
            ApplyButton(*button, state);
        } else if (dynamic_cast<const UiClip*>(component)) {
            clips = true;
        }
    }

    const View* view = state.movingView;
    // Without a mover the view's own object moves. Objects below receive the motion through
    // `state` and must not add it again.
    if (view && &object == (view->mover ? view->mover.Get() : &view->Object())) {
        state.motion *= MotionOf(*view, ScreenRectOf(object));
    }
    state.brush.toScreen = state.motion * object.LocalToWorld();
    if (clips)
        state.brush.clip =
            state.brush.clip.Intersection(LocalRectOf(object).Transformed(state.brush.toScreen));
}

void PaintGraphic(const Graphic& graphic, const Heritage& state) {
    Brush brush = state.brush;
    if (const auto* emitter = dynamic_cast<const UiParticles*>(&graphic)) {
        // An emitter is painted before the visibility test, as its particles are placed in screen
        // space and need not lie within its rectangle.
        brush.density = state.canvasScale;
        return Paint(brush, *emitter);
    }

    const Rect rect = LocalRectOf(graphic.Object());
    const Rect visible = rect.Transformed(brush.toScreen).Intersection(brush.clip);
    // A negative size means no overlap with the clip. Zero is let through, since a label's text
    // can reach beyond a rectangle that has no width.
    if (visible.Size().x < 0 || visible.Size().y < 0) return;

    brush.density = DensityOf(graphic.Object(), state.canvasScale);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        Paint(brush, *image, rect);
    } else if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        Paint(brush, *label, rect);
    } else if (const auto* window = dynamic_cast<const CameraImage*>(&graphic); window && window->camera) {
        brush.Use({.camera = window->camera});
        brush.Quad(rect, kWholePicture, window->color);
    }
}

// `state` is a copy, so what one object applies reaches its descendants but not its siblings.
void PaintTree(const SceneObject& object, Heritage state) {
    if (!object.IsActive() || object.IsBeingDestroyed() || IsCollapsed(object)) return;
    ApplyEffects(object, state);
    // Skips the whole subtree, as its tint and clip would be handed to every child.
    if (state.brush.tint.a < kFaintest || state.brush.clip.IsEmpty()) return;

    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // A graphic's own alpha hides that graphic alone; the children are still visited.
        if (graphic && graphic->IsEnabled() && graphic->color.a >= kFaintest) PaintGraphic(*graphic, state);
    }
    for (const auto& child : object.Children()) PaintTree(*child, state);
}

}  // namespace

void PaintInterface(DrawList& list) {
    list.vertices.clear();
    list.batches.clear();
    World::Current().Local<GlyphAtlas>().Trim();
    World::Current().Local<ArtCache>().Trim();

    Heritage root{{.list = &list, .clip = {Vec2(0), Screen::Current().Size()}}};
    const std::vector<Canvas*> canvases = CanvasesBackToFront();
    for (const Canvas* canvas : canvases) {
        root.canvasScale = canvas->ScaleFactor();
        PaintTree(canvas->Object(), root);
    }

    // The hindmost canvas is the scene's own, whose units a loose emitter is sized in.
    if (!canvases.empty()) root.canvasScale = canvases.front()->ScaleFactor();
    for (const UiParticles* emitter : FindAll<UiParticles>()) {
        // Emitters within a canvas have already been painted by the walk above.
        if (emitter->IsEnabled() && !emitter->Object().GetInParent<Canvas>()) PaintGraphic(*emitter, root);
    }
    // A picture can be selected with no quad after it, as by a playing emitter that has no
    // particles at the moment.
    if (!list.batches.empty() && list.batches.back().vertexCount == 0) list.batches.pop_back();
}

}  // namespace skidline
