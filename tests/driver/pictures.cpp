#include "driver/pictures.h"

#include "driver/stage.h"
#include "engine/ui/painter.h"
#include "platform/desktop/window/gl_surface.h"
#include "platform/desktop/window/png.h"

#if defined(__SANITIZE_ADDRESS__)
// The GL driver, loaded at run time, keeps thread-local blocks that the leak checker of this compiler cannot
// read on this C library: it crashes at exit while looking through them, after every test has passed, in some
// builds and not others, as the layout of the process falls. Its tracking of such blocks is turned off for
// the tests; memory that they hold is still found through the driver's own globals, and no leak went unseen.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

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
