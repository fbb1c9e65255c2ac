#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/scene/template.h"

namespace skidline {

/// Names a picture. It costs nothing until it is drawn, so the rules can pass it around without a window.
struct Sprite {
    Sprite() = default;
    /// The file `assets/art/<artName>.svg`.
    explicit Sprite(std::string artName) : name(std::move(artName)) {}

    /// A portrait of the template's meshes on a clear ground, framed to fit and rendered when first drawn.
    /// `cameraEuler` is the direction in which the camera looks.
    static Sprite OfModel(const Template& model, Vec3 cameraEuler = {18, 215, 0}) {
        Sprite sprite("model:" + model.Name());
        sprite.model = model;
        sprite.cameraEuler = cameraEuler;
        return sprite;
    }

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite& other) const { return name == other.name; }

    std::string name;
    Template model;
    Vec3 cameraEuler;
};

}  // namespace skidline
