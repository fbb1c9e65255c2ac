/*
 * Builds a strip mesh from the spline's samples in local space, one pair of vertices per section.
 * It rebuilds only when the points differ from those last shown, and reads sections and normal
 * only then.
 */
#include "engine/spline/spline_ribbon.h"

#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"

namespace skidline {

void SplineRibbon::OnLateFrame() {
    const Spline& spline = Object().Require<Spline>();
    if (spline.Points() == shownPoints) return;
    shownPoints = spline.Points();

    Mesh& mesh = Object().Require<MeshRenderer>().OwnMesh();
    mesh.isDynamic = true;
    mesh.positions.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    for (const Section& section : sections) {
        const Spline::Sample middle = spline.LocalAt(section.fraction);
        // Half the width goes to each side, so the cut spans all of it.
        const Vec3 toRight = Normalized(glm::cross(normal, middle.forward)) * (section.width / 2);
        const auto left = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {middle.position - toRight, middle.position + toRight});
        mesh.colors.insert(mesh.colors.end(), 2, section.color);
        // At the second cut `left` is 2, giving triangles 0, 2, 3 and 0, 3, 1.
        if (left > 0)
            mesh.indices.insert(mesh.indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    mesh.normals.assign(mesh.positions.size(), normal);
    mesh.Commit();
}

}  // namespace skidline
