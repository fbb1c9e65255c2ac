#pragma once

#include <string_view>

#include "content/models/model_library.h"
#include "content/tracks/ground/land.h"
#include "content/tracks/ground/mesh_chunks.h"

namespace skidline {

/// "farm:Silo" is `model Silo` of `assets/models/scenery/farm.txt`.
bool IsSceneryModel(std::string_view name);
const Model& SceneryModel(std::string_view name);

/// Everything that only stands and is looked at, merged into chunks. Smaller things are culled sooner.
class Scenery {
public:
    /// The reach of the road that a model which spans it, such as a gantry or an arch, is drawn for.
    static constexpr float kSpanReach = 20;

    Scenery(const TrackFile& trackFile, const Land& ground) : track(trackFile), land(ground) {}

    /// A model with its shadow, which scattered scenery will keep clear of.
    void Place(const Mesh& mesh, Vec3 position, Quat rotation, float scale);
    /// The same across the road, scaled to reach from barrier to barrier.
    void Span(const Mesh& mesh, float distance);
    void KeepClear(Vec3 position, float radius) { clearings.push_back({OnMap(position), radius}); }

    /// Adds gantries, chevron boards, the theme's scatter, clouds and the land itself, and builds the chunks.
    void Finish(SceneObject& parent);

private:
    struct Clearing {
        Vec2 place;
        float radius;
    };

    void Merge(const Mesh& mesh, const Mat4& placement, Color tint = kWhite);
    void AddShadow(const Mesh& mesh, Vec3 position, float scale);
    void AddChevrons();
    void Scatter(const Theme::Scatter& rule, Dice& dice);
    void TryToPlant(const Theme::Scatter& rule, const Mesh& mesh, Vec2 place, Dice& dice);
    void AddClouds(SceneObject& parent, Dice& dice) const;

    const TrackFile& track;
    const Land& land;
    std::vector<Clearing> clearings;
    MeshChunks small{"Small scenery", 90, 165};
    MeshChunks medium{"Scenery", 140, 520};
    MeshChunks large{"Landmarks", 380};
    MeshChunks shadows{"Shadows", 140, 220, {.blend = Material::Blend::Alpha, .lit = false}};
};

/// The radius of the circle around a model's origin that it stands in.
float Footprint(const Mesh& mesh);

}  // namespace skidline
