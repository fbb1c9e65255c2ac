/*
 * Shares a template's name and recipe among its copies through one constant block, and has the
 * current world's scene graph build objects from it.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/scene_graph.h"

namespace skidline {

Template::Template(std::string name, Recipe recipe)
    : data(std::make_shared<Data>(Data{std::move(name), std::move(recipe)})) {}

const Template::Data& Template::Contents() const {
    if (!data) throw std::logic_error("Use of an empty template");
    return *data;
}

const std::string& Template::Name() const {
    return Contents().name;
}

SceneObject& Template::Prototype() const {
    return SceneGraph::Current().PrototypeOf(*this);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) {
    SceneGraph& graph = SceneGraph::Current();
    return graph.Finish(graph.Construct(source, parent));
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneGraph& graph = SceneGraph::Current();
    SceneObject& copy = graph.Construct(source, parent);
    // Set between Construct and Finish, so that whatever Finish runs on the copy finds it already
    // at this pose.
    copy.SetPose(position, rotation);
    return graph.Finish(copy);
}

}  // namespace skidline
