/*
 * Derives a mesh's normals and bounds from its positions and indices.
 */
#include "engine/render/mesh.h"

namespace skidline {

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Left at its full length, so a larger triangle weighs more in the normal of a shared
        // vertex.
        const Vec3 face = glm::cross(b - a, c - a);
        for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses has a zero sum, and takes kUp instead of a division by
        // zero.
        normal = length > 0 ? normal / length : kUp;
    }
}

void Mesh::Commit() {
    ++revision;
    Vec3 min = positions.empty() ? Vec3(0) : positions.front(), max = min;
    for (const Vec3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    bounds = Bounds::FromCorners(min, max);
}

}  // namespace skidline
