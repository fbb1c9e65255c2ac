#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"

namespace skidline {

class SceneObject;

/// A named recipe that builds and wires an object tree while it is still inactive. Cheap to copy; may be
/// empty.
///
/// The name is its identity: two templates of one name share a prototype.
class Template {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return data != nullptr; }
    const std::string& Name() const;

    /// A copy to read data from, built once for each world and never activated.
    SceneObject& Prototype() const;

private:
    friend class SceneGraph;
    struct Data {
        std::string name;
        Recipe recipe;
    };

    const Data& Contents() const;

    std::shared_ptr<const Data> data;
};

/// Builds a copy, named as the template, with the local pose that the recipe gives it. If the copy is active,
/// its `OnCreate` and `OnEnable` calls have run on return.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

/// The same at a world pose.
SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

}  // namespace skidline
