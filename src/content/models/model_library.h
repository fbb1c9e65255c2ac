#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace skidline {

/// Colours by the names that a model file gives them.
using ModelColors = std::map<std::string, Color, std::less<>>;

/// The meshes and named places of one model from `assets/models/`. `docs/models.md` has the format.
struct Model {
    /// A part that can move or fall off by itself.
    struct Group {
        std::string name;
        Vec3 pivot;       ///< In the model; the middle of the part unless the file says otherwise.
        SharedMesh mesh;  ///< About the pivot.
    };

    struct Point {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    std::string name;
    SharedMesh mesh;            ///< Every group in one.
    std::vector<Group> groups;  ///< Shapes before the first `group` line are in "main".
    std::vector<Point> points;  ///< Several may share a name.

    /// The first of that name, or null.
    const Group* FindGroup(std::string_view groupName) const;
    std::vector<Point> PointsNamed(std::string_view pointName) const;
    /// The first of that name; a `FatalError` when there is none.
    const Point& RequirePoint(std::string_view pointName) const;
};

/// Builds each model once for each set of colours, and keeps it while a scene uses it.
/// A fault in a file is a `FatalError` such as "models/trees.txt:12: cone: unknown colour 'leef'".
namespace ModelLibrary {

/// `name` is "trees:Pine" for `model Pine` in `assets/models/trees.txt`. `colors` replace the file's own.
const Model& Load(std::string_view name, const ModelColors& colors = {});
/// The same, but kept only while someone holds it: for the many paints of the rivals' cars, which would
/// otherwise pile up race after race.
std::shared_ptr<const Model> LoadShared(std::string_view name, const ModelColors& colors);

/// Drops the models that nothing uses any more. Called once each scene is built, so that a long session holds
/// the models of the scene it is in, not of every track it has been to; a reference that `Load` returned
/// lasts until then.
void ForgetUnused();

/// The full names of the models in a file, such as "trees".
std::vector<std::string> List(std::string_view file);

bool Exists(std::string_view name);

/// The first model of a text that is not a file; it is not kept.
Model Parse(std::string_view text, const ModelColors& colors = {});

}  // namespace ModelLibrary
}  // namespace skidline
