/*
 * Draws a frame in two layers, the world as the main camera sees it and then the interface over
 * it. Both public ways to draw share `DrawFrame` and differ only in the output they pass, the
 * screen or a target that is read back afterwards. With several samples the world takes a detour
 * through a multisampled target and a plain texture before it fills the output.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl/interface_pass.h"
#include "engine/render/screen.h"

namespace skidline {
namespace {

constexpr Color kWithoutCamera = Color::Hex(0x121a2e);
constexpr int kSmoothSamples = 4;  // Every OpenGL ES 3.0 offers as many.

}  // namespace

struct Renderer::Passes {
    explicit Passes(int sampleCount) : samples(sampleCount) {}

    /// Draws to the screen when there is no `output`.
    void DrawFrame(const DrawList& list, gl::Target* output) {
        // At least one pixel each way, so that a surface without area still gives a valid target
        // and aspect ratio.
        const gl::Size size = glm::max(gl::Size(Screen::Current().Size()), 1);
        const auto beginOutput = [&] { output ? output->Begin(size, 1) : gl::BeginScreen(size); };
        scene.BeginFrame();
        interface.Prepare(list);

        if (const Camera* camera = Camera::Main(); !camera) {
            beginOutput();
            gl::Clear(kWithoutCamera);
        } else if (samples == 1) {
            beginOutput();
            scene.Draw(SceneView::Of(*camera, size), gl::ScenePass::Backdrop::Sky);
        } else {
            // By way of a texture: samples resolve only into their own format, which a window may not have.
            multisampled.Begin(size, samples);
            scene.Draw(SceneView::Of(*camera, size), gl::ScenePass::Backdrop::Sky);
            multisampled.CopyTo(resolved);
            beginOutput();
            interface.Fill(resolved);
        }
        interface.Draw(list, size);
    }

    int samples;
    gl::ScenePass scene;
    // Built from `scene` and `samples`, so it must stay declared after both.
    gl::InterfacePass interface { scene, samples };
    gl::Target multisampled, captured;
    gl::Texture resolved;
};

Renderer::Renderer(Edges edges)
    : passes(std::make_unique<Passes>(edges == Edges::Fast && gl::IsSoftware() ? 1 : kSmoothSamples)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& interface) {
    passes->DrawFrame(interface, nullptr);
}

Bitmap Renderer::Capture(const DrawList& interface) {
    passes->DrawFrame(interface, &passes->captured);
    return passes->captured.ReadPixels();
}

Renderer::Figures Renderer::LastFrame() const {
    return passes->scene.Figures();
}

}  // namespace skidline
