/*
 * Reaches the part models of one file by their short names: the file's prefix is put on for each
 * lookup and taken off the names that are listed.
 */
#include "content/vehicles/part_models.h"

#include "content/models/model_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace skidline {
namespace {

constexpr std::string_view kFile = "cars/parts";
/// Where the group "near" gives way to the group "far".
constexpr float kDetailDistance = 30;

std::string FullName(std::string_view name) {
    return std::string(kFile) + ":" + std::string(name);
}

}  // namespace

std::vector<std::string> PartModelNames() {
    std::vector<std::string> names = ModelLibrary::List(kFile);
    // Undoes `FullName`: 10 characters and the colon go, so "cars/parts:wheel_star" becomes
    // "wheel_star".
    for (std::string& name : names) name.erase(0, kFile.size() + 1);
    return names;
}

bool HasPartModel(std::string_view name) {
    return ModelLibrary::Exists(FullName(name));
}

void AddPartMeshes(SceneObject& parent, std::string_view name) {
    for (const Model::Group& group : ModelLibrary::Load(FullName(name)).groups) {
        SceneObject& piece = parent.AddChild(group.name);
        piece.SetLocalPosition(group.pivot);
        auto& renderer = piece.Add<MeshRenderer>(group.mesh, Material{.lit = group.name != "glow"});
        // The two limits share one distance, so the groups change over without a gap. A group of
        // another name gets no limit here.
        if (group.name == "near") renderer.maxDistance = kDetailDistance;
        if (group.name == "far") renderer.minDistance = kDetailDistance;
    }
}

}  // namespace skidline
