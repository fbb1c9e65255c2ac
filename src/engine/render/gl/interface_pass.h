#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/render/gl/scene_pass.h"

namespace skidline::gl {

/// Draws a `DrawList`, with the cameras' views and the model portraits in it.
class InterfacePass {
public:
    InterfacePass(ScenePass& scenePass, int samplesOfViews) : scene(scenePass), samples(samplesOfViews) {}

    /// Makes the list's pictures. That changes the target, so it comes before anything else in a frame.
    void Prepare(const DrawList& list);
    /// Draws the prepared list over the current target.
    void Draw(const DrawList& list, Size screen);
    /// Covers the current target with what a `Target` has copied.
    void Fill(const Texture& picture);

private:
    struct CameraView {
        Target target;
        Texture texture;
    };
    struct Portrait {
        Ref<SceneObject> model;
        Texture texture;
    };
    /// The sprite's name, its three angles and the side in pixels.
    using PortraitKey = std::tuple<std::string, float, float, float, int>;

    const Texture& ViewOf(const Camera& camera, Vec2 pixels);
    const Texture& PortraitOf(const Sprite& sprite, Vec2 pixels);
    void Begin(Vec2 screenSize);

    ScenePass& scene;
    int samples;
    Program plainProgram{"interface.vert", "interface_plain.frag"};
    Program pictureProgram{"interface.vert", "interface_picture.frag"};
    Geometry quads{{2, 2, 4}};
    UploadCache<Bitmap, Texture> bitmaps;
    std::deque<CameraView> views;
    size_t viewsInUse = 0;
    std::map<PortraitKey, Portrait> portraits;
    Target portraitTarget;

    std::vector<DrawList::Vertex> vertices;
    std::vector<const Texture*> pictures;  ///< For each batch; null for plain colour.
};

}  // namespace skidline::gl
