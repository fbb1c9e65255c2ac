/*
 * Draws a scene view into whichever target is current, so one has to be begun beforehand. `Draw`
 * clears it, then draws the solid meshes, the sky where they leave it open, and last the blended
 * meshes and effects. Those test depth but do not write it, so solids hide them while they do not
 * cut holes in one another. Colours multiplied by their alpha let covering and additive things
 * share one blend function. The counts add up over the draws since `BeginFrame`.
 */
#include "engine/render/gl/scene_pass.h"

#include <GLES3/gl3.h>

namespace skidline::gl {
namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// The upper half of a unit sphere. Most of the blue comes in low down, where a chase camera looks.
Mesh SkyDome(Color horizon, Color zenith) {
    struct Ring {
        float elevation, blue;
    };
    // Degrees above the horizon, and the share of the zenith colour there: at 9 degrees it is
    // already 0.4.
    constexpr std::array<Ring, 6> kRings{{{0, 0}, {2, 0.03f}, {9, 0.4f}, {20, 0.78f}, {38, 1}, {90, 1}}};
    constexpr std::uint32_t kSides = 16;

    Mesh dome;
    for (const Ring& ring : kRings) {
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float heading = 360.0f * static_cast<float>(side) / kSides;
            dome.positions.push_back(FromEuler({-ring.elevation, heading, 0}) * kForward);
            dome.colors.push_back(Lerp(horizon, zenith, ring.blue));
        }
    }
    for (std::uint32_t at = 0; at + kSides < dome.positions.size(); ++at) {
        // The next point of the same ring, wrapping at its end: 14 leads to 15, but 15 to 0 and 31
        // to 16.
        const std::uint32_t next = at - at % kSides + (at + 1) % kSides;
        dome.indices.insert(dome.indices.end(), {at, at + kSides, next, next, at + kSides, next + kSides});
    }
    return dome;
}

/// The inverse transpose but for a positive factor, and so safe for a scale of zero.
glm::mat3 NormalMatrix(const glm::mat3& basis, bool mirrored) {
    const glm::mat3 cofactors(glm::cross(basis[1], basis[2]), glm::cross(basis[2], basis[0]),
                              glm::cross(basis[0], basis[1]));
    // Mirroring turns the cofactors against the true normals, so the sign is put back. Lengths do
    // not stay 1: a scale of (2, 1, 1) gives factors of (1, 2, 2).
    return mirrored ? -cofactors : cofactors;
}

}  // namespace

void ScenePass::MeshCopy::Upload(const Mesh& mesh) {
    struct Vertex {
        Vec3 position, normal;
        Color color;
    };
    std::vector<Vertex> list;
    list.reserve(mesh.positions.size());
    for (size_t at = 0; at < mesh.positions.size(); ++at) {
        // A mesh may have fewer normals or colours than positions. The vertices without them point
        // up and are white.
        list.push_back({mesh.positions[at], at < mesh.normals.size() ? mesh.normals[at] : kUp,
                        at < mesh.colors.size() ? mesh.colors[at] : kWhite});
    }
    SetVertices(list, mesh.isDynamic);
    SetTriangles(mesh.indices);
}

void ScenePass::MeshProgram::Begin(const SceneView& view) const {
    Use();
    Set(Uniform("toSun"), view.toSun);
    Set(Uniform("sunlight"), Rgb(view.environment->sunlight));
    Set(Uniform("skyLight"), Rgb(view.environment->skyLight));
    Set(Uniform("groundLight"), Rgb(view.environment->groundLight));
    Set(Uniform("fogColor"), Rgb(view.environment->horizon));
}

void ScenePass::BeginFrame() {
    meshes.Sweep();
    figures = {};
}

Renderer::Figures ScenePass::Figures() const {
    return {figures.meshesDrawn, figures.trianglesDrawn, meshes.Count()};
}

void ScenePass::Draw(const SceneView& view, Backdrop backdrop) {
    // The dome covers only the upper half, so below it the horizon colour shows wherever nothing
    // solid is drawn.
    Clear(backdrop == Backdrop::Sky ? view.environment->horizon : kClear);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawMeshes(opaqueProgram, view, view.opaque);
    if (backdrop == Backdrop::Sky) DrawSky(view);

    effectVertices.clear();
    AppendSkidMarkQuads(view, effectVertices);
    // One buffer holds marks, then trails and particles, then line ends. This index and `quadsEnd`
    // are the borders between them.
    const int marksEnd = static_cast<int>(effectVertices.size());
    AppendTrailQuads(view, effectVertices);
    AppendParticleQuads(view, effectVertices);
    const int quadsEnd = static_cast<int>(effectVertices.size());
    if (backdrop == Backdrop::Sky) AppendDebugLines(effectVertices);
    effects.SetVertices(effectVertices, true);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Marks and shadows lie on the road, and must win over it at any distance.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    BeginEffects(view);
    effects.DrawQuads(0, marksEnd);
    DrawMeshes(blendedProgram, view, view.blended);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Repeated because `DrawMeshes` has changed the program and the culling.
    BeginEffects(view);
    effects.DrawQuads(marksEnd, quadsEnd - marksEnd);
    // Debug lines show through everything.
    glDisable(GL_DEPTH_TEST);
    effects.DrawLines(quadsEnd, static_cast<int>(effectVertices.size()) - quadsEnd);
}

void ScenePass::DrawMeshes(const MeshProgram& program, const SceneView& view,
                           std::span<const SceneView::Item> items) {
    // The floor prevents a division by zero when fog starts and ends at one distance. The ramp is
    // a slope and an offset: for fog from 50 to 250 it is (0.005, -0.25), which makes 0.5 at a
    // distance of 150.
    const float fogDepth = std::max(view.environment->fogEnd - view.environment->fogStart, 0.001f);
    const Vec2 fogRamp = Vec2(1, -view.environment->fogStart) / fogDepth;
    program.Begin(view);
    for (const auto& [renderer, distance] : items) {
        const Material& material = renderer->material;
        // A colour in the property block wins over the material's, which is left as it is for
        // other renderers.
        const Color tint =
            renderer->propertyBlock.value_or(MaterialPropertyBlock()).baseColor.value_or(material.baseColor);
        const Mat4& toWorld = renderer->Object().LocalToWorld();
        const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;

        Switch(GL_CULL_FACE, !material.doubleSided);
        // Mirroring reverses the winding, so the side that counts as the front has to change with
        // it.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        Set(program.toClip, view.worldToClip * toWorld);
        Set(program.normalToWorld, NormalMatrix(glm::mat3(toWorld), mirrored));
        Set(program.tint, tint);
        Set(program.lit, material.lit ? 1.0f : 0.0f);
        Set(program.fogRamp, material.fogged ? fogRamp : Vec2(0));
        Set(program.covers, material.blend == Material::Blend::Additive ? 0.0f : 1.0f);
        meshes.Get(renderer->mesh).DrawTriangles();

        ++figures.meshesDrawn;
        figures.trianglesDrawn += renderer->mesh->TriangleCount();
    }
}

// After the solid things and at the far plane, so that only the sky that shows is shaded.
void ScenePass::DrawSky(const SceneView& view) {
    // Relies on `opaqueProgram` still being in use after `DrawMeshes`, since `Set` writes to the
    // program in use.
    const std::pair colors(view.environment->horizon, view.environment->zenith);
    if (std::exchange(skyColors, colors) != colors) sky.Upload(SkyDome(colors.first, colors.second));

    constexpr float kJustInside = 0.999999f;
    Mat4 toClip = view.worldToClip;
    toClip[3] = Vec4(0);  // Directions alone: the sky is infinitely far away.
    // After the division by w each point lands at 0.999999, so solids hide the sky and the far
    // plane does not clip it.
    for (int column = 0; column < 3; ++column) toClip[column].z = toClip[column].w * kJustInside;

    glDisable(GL_CULL_FACE);
    Set(opaqueProgram.toClip, toClip);
    Set(opaqueProgram.tint, kWhite);
    Set(opaqueProgram.lit, 0.0f);
    Set(opaqueProgram.fogRamp, Vec2(0));
    sky.DrawTriangles();
}

void ScenePass::BeginEffects(const SceneView& view) {
    // Both sides of a quad show, whichever way its corners run.
    glDisable(GL_CULL_FACE);
    effectProgram.Use();
    Set(effectProgram.Uniform("toClip"), view.worldToClip);
}

}  // namespace skidline::gl
