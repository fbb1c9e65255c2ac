/*
 * Draws the meshes, sky and effects of a view, and keeps the graphics memory for them between
 * frames. Two programs share a vertex stage and a set of uniforms and differ in their fragment
 * file, so DrawMeshes can take either. BeginFrame belongs before a frame's draws, since it
 * restarts the figures.
 */
#pragma once

#include "engine/render/effect_geometry.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/upload_cache.h"
#include "engine/render/renderer.h"

namespace skidline::gl {

/// Draws a `SceneView` over the whole of the current target.
class ScenePass {
public:
    enum class Backdrop { Sky, Clear };

    /// Frees what dead meshes held, and starts the figures again.
    void BeginFrame();
    void Draw(const SceneView& view, Backdrop backdrop);
    Renderer::Figures Figures() const;

private:
    struct MeshCopy : Geometry {
        MeshCopy() : Geometry({3, 3, 4}) {}
        void Upload(const Mesh& mesh);
    };
    struct MeshProgram : Program {
        explicit MeshProgram(std::string_view fragmentFile) : Program("mesh.vert", fragmentFile) {}
        void Begin(const SceneView& view) const;

        // Initialised after the Program base, so the program exists by the time Uniform is called
        // on it.
        int toClip = Uniform("toClip"), normalToWorld = Uniform("normalToWorld"), tint = Uniform("tint");
        int lit = Uniform("lit"), fogRamp = Uniform("fogRamp"), covers = Uniform("covers");
    };

    void DrawMeshes(const MeshProgram& program, const SceneView& view,
                    std::span<const SceneView::Item> items);
    void DrawSky(const SceneView& view);
    void BeginEffects(const SceneView& view);

    MeshProgram opaqueProgram{"mesh_opaque.frag"};
    MeshProgram blendedProgram{"mesh_blended.frag"};
    Program effectProgram{"effect.vert", "effect.frag"};
    // Keyed by address and compared by revision: a mesh edited without Commit keeps its old copy
    // here.
    UploadCache<Mesh, MeshCopy> meshes;
    MeshCopy sky;
    std::pair<Color, Color> skyColors{kClear, kClear};
    Geometry effects{{3, 3, 4}};
    std::vector<EffectVertex> effectVertices;
    Renderer::Figures figures;
};

}  // namespace skidline::gl
