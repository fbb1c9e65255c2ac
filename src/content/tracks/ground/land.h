#pragma once

#include <map>
#include <vector>

#include "content/tracks/ground/delaunay.h"
#include "content/tracks/layout/track_file.h"
#include "engine/base/dice.h"

namespace skidline {

class MeshChunks;

/// The ground from the barriers to the horizon. It shares the road's outermost vertices, so the two always
/// meet, and its triangles grow with their distance from the road. It is only seen, never driven on.
class Land {
public:
    /// From the barriers to the edge of the world.
    static constexpr float kDepth = 820;

    struct Spot {
        Vec3 position;
        Vec3 normal = kUp;
    };

    explicit Land(const TrackFile& trackFile);

    /// The drawn ground at a place outside the barriers.
    Spot SpotAt(Vec2 place) const;
    void Draw(MeshChunks& near, MeshChunks& far) const;

private:
    struct Vertex {
        Vec3 position;
        float gap = 0;  ///< To the nearest barrier.
    };
    using Cell = std::pair<int, int>;

    void AddRoadEdges();
    void AddRings(Dice& dice);
    void AddGrid(Dice& dice, float spacing, float leastGap, float mostGap);
    void AddVertex(Vec2 place, float leastGap, float mostGap);
    void Connect();
    float HeightAt(Vec2 place, const Course::Nearest& road) const;
    float MeanRoadHeight(Vec2 place) const;
    Color ColorOf(Vec3 center, Vec3 normal, float gap) const;

    const TrackFile& track;
    std::vector<Vertex> vertices;
    std::vector<TriangleIndices> triangles;
    std::map<Cell, std::vector<int>> trianglesByCell;
};

}  // namespace skidline
