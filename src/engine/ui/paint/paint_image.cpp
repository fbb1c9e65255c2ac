/*
 * Turns images and particles into quads on a brush. An image's rectangle, shading and fill are
 * settled first, then it is painted as nine slices, as a clockwise sector or as a single patch. In
 * each case the picture is selected before its quads are added, at a resolution worked out from
 * how far the art is stretched. Particles share one picture, and each gets a transform of its own.
 */
#include "engine/scene/world.h"
#include "engine/ui/paint/art_cache.h"
#include "engine/ui/paint/brush.h"
#include "engine/ui/ui_particles.h"

namespace skidline {
namespace {

/// Model portraits are square, and so is the absence of a picture.
Vec2 NaturalSize(const Sprite& sprite) {
    return sprite && !sprite.model ? World::Current().Local<ArtCache>().SizeOf(sprite.name) : Vec2(1);
}

// The largest rectangle of the given shape that fits, centred in the room. A 1 by 1 shape in a
// room of 200 by 100 has ratios 200 and 100; the smaller gives a square of 100.
Rect FittedInto(const Rect& room, Vec2 shape) {
    const Vec2 ratio = room.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

/// `artScale` is the local units that each of the art's units covers.
void UseSprite(const Brush& brush, const Sprite& sprite, float artScale) {
    if (sprite.model) {
        brush.Use({.modelPortrait = sprite});
    } else if (sprite) {
        brush.Use({.bitmap = World::Current().Local<ArtCache>().Get(sprite.name, artScale * brush.density)});
    } else {
        // An empty batch still has to be selected, or the quads would go on using the picture
        // before it.
        brush.Use({});
    }
}

/// An image's rectangle and shading; points are shares of it, from the bottom left.
struct Surface {
    const Brush& brush;
    Rect rect;
    Color bottom, top;

    DrawList::Vertex At(Vec2 point, Vec2 pictureAt) const {
        return {rect.At(point), kWholePicture.At(pictureAt), Lerp(bottom, top, point.y)};
    }
    DrawList::Vertex At(Vec2 point) const { return At(point, point); }

    // `part` is in shares of the surface and `ofPicture` in shares of the picture, so the two may
    // differ, as they do for slices. The colour follows the position on the surface, and so a
    // gradient runs unbroken across patches.
    void Patch(const Rect& part, const Rect& ofPicture) const {
        if (part.IsEmpty()) return;
        const auto corner = [&](float x, float y) { return At(part.At({x, y}), ofPicture.At({x, y})); };
        brush.Quad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
};

void PaintSliced(const Surface& surface, const Image& image, Vec2 artSize, Vec2 filled) {
    const Vec2 size = surface.rect.Size();
    // The art scale is capped where two borders fill the shorter side: a border of 20 on a side of
    // 30 gives at most 0.75.
    UseSprite(surface.brush, image.sprite,
              std::min(image.sliceScale, std::min(size.x, size.y) / 2 / image.sliceBorder));

    // Borders are limited to half of the filled part, so opposite ones can meet but not cross. A
    // border of 20 at scale 1 on a full 200 by 100 surface gives edges of 0.1 and 0.2.
    const Vec2 room = size * filled / 2.0f;
    const Vec2 edge = std::min({image.sliceBorder * image.sliceScale, room.x, room.y}) / size;
    const Vec2 artEdge = glm::min(image.sliceBorder / artSize, Vec2(0.5f));
    // The cuts end at the filled share while the art's cuts span the whole art, so a partly filled
    // bar keeps its far border instead of being cropped.
    const Vec2 cuts[] = {Vec2(0), edge, filled - edge, filled};
    const Vec2 artCuts[] = {Vec2(0), artEdge, 1.0f - artEdge, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            surface.Patch({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                          {{artCuts[x].x, artCuts[y].y}, {artCuts[x + 1].x, artCuts[y + 1].y}});
        }
    }
}

/// A fan from twelve o'clock, in eighths so that each piece ends on one side of the rectangle.
void PaintSector(const Surface& surface, float amount) {
    // Dividing by the larger component pushes the direction out to the rectangle's edge: an eighth
    // of a turn, about (0.71, 0.71), lands on the corner (1, 1).
    const auto rim = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return surface.At(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    const DrawList::Vertex middle = surface.At(Vec2(0.5f));
    for (int eighth = 0; eighth < 8; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        // An amount of 0.3 paints the eighths from 0, 0.125 and 0.25, the last cut short at 0.3.
        // The middle is given twice because a quad needs four corners.
        if (from < amount)
            surface.brush.Quad({middle, rim(from), rim(std::min(from + 0.125f, amount)), middle});
    }
}

}  // namespace

void Paint(const Brush& brush, const Image& image, const Rect& rect) {
    const float amount = image.fill == Image::Fill::Whole ? 1 : Clamp01(image.fillAmount);
    // Written as a negation so that a NaN amount is turned away as well.
    if (rect.IsEmpty() || !(amount > 0)) return;

    const Vec2 artSize = NaturalSize(image.sprite);
    // Without a sprite the natural size is only a placeholder, and fitting to it would turn a
    // plain coloured rectangle into a square.
    Surface surface{brush, image.keepAspect && image.sprite ? FittedInto(rect, artSize) : rect, image.color,
                    image.color};
    if (const auto* gradient = image.Object().Get<ImageGradient>(); gradient && gradient->IsEnabled()) {
        surface.bottom = image.color * gradient->bottom;
        surface.top = image.color * gradient->top;
    }

    const Vec2 filled(image.fill == Image::Fill::FromLeft ? amount : 1,
                      image.fill == Image::Fill::FromBottom ? amount : 1);
    const bool isSector = image.fill == Image::Fill::Clockwise;
    if (image.sliceBorder > 0 && image.sprite && !isSector)
        return PaintSliced(surface, image, artSize, filled);

    // The more stretched axis decides the resolution, so that neither axis is short of pixels.
    const Vec2 stretch = surface.rect.Size() / artSize;
    UseSprite(brush, image.sprite, std::max(stretch.x, stretch.y));
    if (isSector) return PaintSector(surface, amount);
    // The same share is taken of the surface and of the picture, so a partial fill uncovers the
    // picture rather than squeezing it.
    surface.Patch({Vec2(0), filled}, {Vec2(0), filled});
}

void Paint(Brush brush, const UiParticles& emitter) {
    if (!emitter.IsPlaying()) return;
    const Vec2 artSize = NaturalSize(emitter.sprite);
    const Rect rect = FittedInto({Vec2(-emitter.startSize / 2), Vec2(emitter.startSize / 2)}, artSize);
    UseSprite(brush, emitter.sprite, rect.Size().x / artSize.x);
    for (const UiParticles::Particle& particle : emitter.Particles(brush.density)) {
        // Replaces the brush's transform outright: positions are already in screen space, while
        // the size is in local units and needs the density to become pixels.
        brush.toScreen = ComposeMatrix({particle.position, 0}, AngleAxis(particle.degrees, kForward),
                                       Vec3(particle.scale * brush.density));
        brush.Quad(rect, kWholePicture, emitter.color);
    }
}

}  // namespace skidline
