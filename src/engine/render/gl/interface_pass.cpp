/*
 * Turns a draw list into quads on the current target. `Prepare` finds or draws the picture for
 * each batch, rendering camera views and model portraits into textures on the way. `Draw` then
 * pairs pictures with batches by index, so both calls need the same list. Since `Prepare` switches
 * the framebuffer, the final target has to be chosen between the two.
 */
#include "engine/render/gl/interface_pass.h"

#include <GLES3/gl3.h>

namespace skidline::gl {
namespace {

constexpr int kPortraitSamples = 4;

/// The pixels across and down that the whole picture of this quad would cover.
Vec2 PictureSize(std::span<const DrawList::Vertex> quad) {
    // A quad of 200 by 100 pixels that shows the left half of a picture gives 400 by 100. The
    // floor of 0.05 keeps the result within 20 times the quad.
    const Vec2 shown = glm::max(glm::abs(quad[2].uv - quad[0].uv), Vec2(0.05f));
    const float first = glm::distance(quad[0].position, quad[1].position);
    const float second = glm::distance(quad[1].position, quad[2].position);
    const bool firstGoesAcross =
        std::abs(quad[1].uv.x - quad[0].uv.x) > std::abs(quad[1].uv.y - quad[0].uv.y);
    return (firstGoesAcross ? Vec2(first, second) : Vec2(second, first)) / shown;
}

/// Sizes come in steps, so that a picture that grows in an animation is not drawn anew in every frame.
int PortraitSide(Vec2 pixels) {
    // The longer side decides: 130 by 90 pixels gives 192.
    for (const int side : {64, 96, 128, 192, 256, 384, 512}) {
        if (static_cast<float>(side) >= std::max(pixels.x, pixels.y)) return side;
    }
    return 768;
}

}  // namespace

void InterfacePass::Prepare(const DrawList& list) {
    bitmaps.Sweep();
    std::erase_if(portraits, [](const auto& entry) { return !entry.second.model; });
    viewsInUse = 0;
    vertices = list.vertices;
    pictures.clear();

    for (const DrawList::Batch& batch : list.batches) {
        const auto corners = std::span(vertices).subspan(batch.firstVertex, batch.vertexCount);
        if ((batch.camera || batch.modelPortrait.model) && corners.size() >= 4) {
            const Vec2 pixels = PictureSize(corners);
            pictures.push_back(batch.camera ? &ViewOf(*batch.camera, pixels)
                                            : &PortraitOf(batch.modelPortrait, pixels));
            for (DrawList::Vertex& corner : corners)
                corner.uv.y = 1 - corner.uv.y;  // Drawn bottom row first.
        } else {
            pictures.push_back(batch.bitmap ? &bitmaps.Get(batch.bitmap) : nullptr);
        }
    }
    while (views.size() > viewsInUse) views.pop_back();
}

void InterfacePass::Draw(const DrawList& list, Size screen) {
    Begin(screen);
    quads.SetVertices(vertices, true);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        // Clips that share an edge round to the same pixel there, so they neither overlap nor
        // leave a gap.
        const Size min = glm::round(glm::clamp(batch.clipMin, Vec2(0), Vec2(screen)));
        const Size max = glm::round(glm::clamp(batch.clipMax, Vec2(0), Vec2(screen)));
        if (max.x <= min.x || max.y <= min.y) continue;
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        (pictures[index] ? pictureProgram : plainProgram).Use();
        if (pictures[index]) pictures[index]->Bind();
        quads.DrawQuads(batch.firstVertex, batch.vertexCount);
    }
    // Clears and blits obey the scissor too, so leaving it on would crop work on the next target.
    glDisable(GL_SCISSOR_TEST);
}

void InterfacePass::Fill(const Texture& picture) {
    // On a screen of 1 by 1 the same corners serve as positions and as texture coordinates.
    Begin(Vec2(1));
    std::vector<DrawList::Vertex> corners;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        corners.push_back({corner, corner, kWhite});
    quads.SetVertices(corners, true);
    glDisable(GL_BLEND);
    pictureProgram.Use();
    picture.Bind();
    quads.DrawQuads(0, 4);
}

const Texture& InterfacePass::ViewOf(const Camera& camera, Vec2 pixels) {
    constexpr int kLargest = 4096;
    // Slots go by order in the list, not by camera, so a target keeps its storage while the sizes
    // hold. A deque leaves its elements in place as it grows at the end, which matters because
    // `pictures` points into them.
    if (viewsInUse == views.size()) views.emplace_back();
    CameraView& view = views[viewsInUse++];
    const Size size = glm::clamp(Size(glm::round(pixels)), 1, kLargest);
    view.target.Begin(size, samples);
    scene.Draw(SceneView::Of(camera, size), ScenePass::Backdrop::Clear);
    view.target.CopyTo(view.texture);
    return view.texture;
}

const Texture& InterfacePass::PortraitOf(const Sprite& sprite, Vec2 pixels) {
    const int side = PortraitSide(pixels);
    const Vec3 euler = sprite.cameraEuler;
    Portrait& portrait = portraits[{sprite.name, euler.x, euler.y, euler.z, side}];
    // A null model marks an entry that the lookup has just made. The portrait is then kept until
    // `Prepare` finds the model gone, so later changes to the model do not show.
    if (!portrait.model) {
        portrait.model = sprite.model.Prototype();
        portraitTarget.Begin(Size(side), kPortraitSamples);
        scene.Draw(SceneView::PortraitOf(*portrait.model, euler), ScenePass::Backdrop::Clear);
        portraitTarget.CopyTo(portrait.texture);
    }
    return portrait.texture;
}

void InterfacePass::Begin(Vec2 screenSize) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Uniform values belong to a program, so each of the two needs the size.
    for (const Program* program : {&plainProgram, &pictureProgram}) {
        program->Use();
        Set(program->Uniform("screenSize"), screenSize);
    }
}

}  // namespace skidline::gl
