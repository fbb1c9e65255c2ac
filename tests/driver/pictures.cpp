#include "driver/pictures.h"

#include "driver/stage.h"
#include "engine/ui/painter.h"
#include "platform/desktop/window/gl_surface.h"
#include "platform/desktop/window/png.h"

namespace skidline::test {

Renderer& OffscreenRenderer() {
    static const GlSurface surface(GlSurface::Kind::Offscreen, "Pictures", {16, 16});
    static Renderer renderer(Renderer::Edges::Smooth);
    return renderer;
}

Color PixelAt(const Bitmap& picture, Vec2 position) {
    const int row = picture.height - 1 - static_cast<int>(position.y);
    const int first = (row * picture.width + static_cast<int>(position.x)) * 4;
    const auto channel = [&](int index) { return picture.pixels.at(first + index); };
    return Color::Bytes(channel(0), channel(1), channel(2), channel(3));
}

Bitmap Stage::Picture() {
    DrawList interface;
    PaintInterface(interface);
    return OffscreenRenderer().Capture(interface);
}

void Stage::Shot(const std::filesystem::path& file) {
    SavePng(Picture(), file);
}

}  // namespace skidline::test
