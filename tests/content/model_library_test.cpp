/*
 * Parses short model texts and checks the meshes, groups, points and error messages that come of
 * them, then how long loaded models are kept. Solids are judged by volume, which goes wrong if a
 * face is missing or turned inward. The texts are parsed directly, while the last test loads named
 * models through the library's cache.
 */
#include "content/models/model_library.h"

#include <gmock/gmock.h>

#include "engine/base/errors.h"

namespace skidline {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Right only for a closed mesh whose faces all look outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift leaves the volume of a closed mesh as it is. Without it, a missing face whose
        // plane runs through the origin would go unnoticed, as such a face adds nothing to the
        // sum.
        const auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]] + Vec3(1, 2, 3); };
        // A sixth of the triple product is the signed volume between a face and the origin; a face
        // wound the wrong way counts against the rest.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Models, SolidsAreClosedAndFaceOutward) {
    // The volumes are worked out by hand. The bevel of 0.5 takes 1 * 0.5 * 0.5 / 2 from each of 12
    // edges, 1.5 in all, and 5/48 from each of 8 corners. Four sides make a round shape square,
    // with an area of 2 at radius 1, so the cone holds 2 * 3 / 3 = 2. Mirrored copies and the
    // outline given in both directions must still face outward.
    const std::pair<std::string, float> cases[] = {
        {"box c size 1 2 3 turn 10 20 30", 6},
        {"box c size 1 at 2 0 0 mirror mirrorz", 4},
        {"box c size 2 3 2 taper 0", 4},
        {"box c size 2 bevel 0.5", 8 - 1.5f - 8 * 5 / 48.0f},
        {"cone c radius 1 height 3 sides 4", 2},
        {"sphere c radius 1 sides 4", 4 / 3.0f},
        {"beam c from 0 0 0 to 0 3 4 radius 1", 10},
        {"lathe c points 0 0, 1 0, 1 2, 0 2 sides 4", 4},
        {"extrude c points 0 0, 2 0, 2 1, 1 1, 1 2, 0 2 width 2", 6},
        {"extrude c points 0 2, 1 2, 1 1, 2 1, 2 0, 0 0 width 2", 6},
        {"loft c\nsection 0 1 0, 1 1\nsection 3 1 0, 1 1", 6},
        {"loft c fan\nlevel 0 1 0, 1 1\nlevel 3 1 0, 1 1", 6},
    };
    for (const auto& [shape, volume] : cases) {
        EXPECT_NEAR(VolumeOf(*ModelLibrary::Parse("color c #ffffff\nmodel M\n" + shape).mesh), volume, 1e-3)
            << shape;
    }
}

TEST(Models, GroupsPointsAndCallersColours) {
    const Model fence = ModelLibrary::Parse(R"(
        color wood #804020
        model Fence
        point gate at 2 0 0 turn 0 90 0 mirror
        group posts apart
        use Post on 0 0 0 repeat 3 2 0 0
        model Post
        box wood*0.5 size 1 4 1)",
                                            {{"wood", kWhite}});

    ASSERT_EQ(fence.groups.size(), 3u);
    // The posts stand at x = 0, 2 and 4. The third turns about its middle, half its height of 4
    // above the ground, and its mesh is centred on that.
    EXPECT_EQ(fence.groups[2].pivot, Vec3(4, 2, 0));
    EXPECT_EQ(fence.groups[2].mesh->bounds.center, Vec3(0));
    // The caller's white replaces the text's own `wood`, and the factor of 0.5 still applies to
    // it.
    EXPECT_EQ(fence.mesh->colors[0], kWhite.Shaded(0.5f));
    const Model::Point mirrored = fence.PointsNamed("gate").at(1);
    EXPECT_EQ(mirrored.position.x, -2);
    // The quarter turn points the gate's forward along positive x; its mirror image must look the
    // other way.
    EXPECT_NEAR((mirrored.rotation * kForward).x, -1, 1e-4);
}

TEST(Models, FaultsNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"box leef", "text.txt:2: box: unknown colour 'leef'"},
        {"box #ffffff size 1 bevle 2", "'bevle' is neither"},
        {"box #ffffff radius 2", "does not take 'radius'"},
        {"cone #ffffff radius 2", "expected 'height'"},
        {"use M", "in a circle"},
        {"loft #ffffff\nsection 0 1 0 1 1\nsection 1 1 0 1 1 1 2", "text.txt:4: section: must have as many"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ModelLibrary::Parse("model M\n" + fault.first); },
                    ThrowsMessage<FatalError>(HasSubstr(fault.second)));
    }
}

TEST(Models, AreKeptWhileTheirMeshesAreHeldAndBuiltAnewOnceForgotten) {
    const SharedMesh held = ModelLibrary::Load("showroom:Room").mesh;
    // Only a weak pointer is kept, so after this line nothing in the test holds the mesh, and
    // finding it again below shows that the library does.
    const std::weak_ptr<const Mesh> unheld = ModelLibrary::Load("showroom:Stand").mesh;
    EXPECT_EQ(ModelLibrary::Load("showroom:Stand").mesh, unheld.lock());

    ModelLibrary::ForgetUnused();
    EXPECT_EQ(ModelLibrary::Load("showroom:Room").mesh, held);
    EXPECT_TRUE(unheld.expired());
    // The old mesh is gone by now, so this load has to build another.
    EXPECT_FALSE(ModelLibrary::Load("showroom:Stand").mesh->positions.empty());
}

}  // namespace
}  // namespace skidline
