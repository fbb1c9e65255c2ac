/*
 * Draws small scenes into an offscreen picture of 64 by 64 pixels and compares single pixels with
 * colours worked out by hand. The fixture supplies a camera, a plain blue sky and the stage, and
 * tests add cards, particles or an interface list on top. Each call to Pixel draws a new frame, so
 * changes to the scene show up in the next call, and the counts in LastFrame belong to the latest
 * one.
 */
#include "driver/pictures.h"
#include "driver/stage.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"

namespace skidline::test {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vec2 kMiddle{32, 32};

// Alpha is ignored, and the margin of 0.04 absorbs rounding in the stored pixels.
MATCHER_P(Is, color, fmt::format("is near {} {} {}", color.r, color.g, color.b)) {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.04f;
}

/// A square of side 2 that faces the camera.
MeshRenderer& AddCard(SceneObject& object, Vec3 position, Material look) {
    // The index order decides which side is the front: here it is the one towards negative z, seen
    // by a camera at the origin that looks along positive z. White vertex colours leave the
    // material's colour unchanged.
    auto mesh = std::make_shared<Mesh>(Mesh{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                            .colors = std::vector(4, kWhite),
                                            .indices = {0, 1, 2, 0, 2, 3}});
    mesh->RecalculateNormals();
    mesh->Commit();
    object.SetLocalPosition(position);
    return object.Add<MeshRenderer>(mesh, look);
}

MeshRenderer& AddCard(Vec3 position, Color color, Material::Blend blend = Material::Blend::Opaque) {
    return AddCard(SceneObject::Create("Card"), position, {.baseColor = color, .blend = blend, .lit = false});
}

// Stretches one batch over the whole picture. Positions count y upwards but the second texture
// coordinate is 0 at the top edge, so a bitmap's first row comes out on top.
DrawList FullScreen(DrawList::Batch batch) {
    batch.vertexCount = 4;
    return {{{{0, 0}, {0, 1}}, {{0, 64}, {0, 0}}, {{64, 64}, {1, 0}}, {{64, 0}, {1, 1}}}, {std::move(batch)}};
}

class Rendering : public testing::Test {
protected:
    Rendering() {
        Screen::Current() = {64, 64};
        // One colour for both ends of the sky makes any uncovered pixel the same blue, wherever it
        // lies.
        environment.horizon = environment.zenith = kBlue;
    }

    static Color Pixel(Vec2 position = kMiddle, const DrawList& interface = {}) {
        return PixelAt(OffscreenRenderer().Capture(interface), position);
    }

    Stage stage;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Environment& environment = SceneObject::Create("Sky").Add<Environment>();
};

TEST_F(Rendering, PutsThingsWhereTheCameraSaysAndLightsAndFogsThem) {
    MeshRenderer& card = AddCard({2, 3, 9}, kRed);
    const Vec2 place(camera.WorldToScreen({2, 3, 9}));
    EXPECT_THAT(Pixel(place), Is(kRed));
    EXPECT_THAT(Pixel(), Is(kBlue));

    card.material.lit = true;
    environment.sunDirection = kForward;
    environment.sunlight = {0.5f, 0.5f, 0.5f};
    environment.skyLight = environment.groundLight = {0.1f, 0.1f, 0.1f};
    // The sun shines straight onto the card's front, so red is 0.5 + 0.1 = 0.6.
    EXPECT_THAT(Pixel(place), Is(Color{0.6f, 0, 0}));

    environment.fogStart = 0;
    environment.fogEnd = 18;
    // Depth 9 is halfway through the fog from 0 to 18: half of 0.6 red remains and half of the
    // blue comes in.
    EXPECT_THAT(Pixel(place), Is(Color{0.3f, 0, 0.5f}));
}

TEST_F(Rendering, LeavesOutWhatShouldNotShow) {
    const std::map<std::string, std::function<void(MeshRenderer&)>> ways = {
        {"disabled", [](MeshRenderer& card) { card.SetEnabled(false); }},
        {"masked", [](MeshRenderer& card) { card.Object().SetLayer(5); }},
        {"too far", [](MeshRenderer& card) { card.maxDistance = 4; }},
        {"too near", [](MeshRenderer& card) { card.minDistance = 6; }},
        {"turned away",
         [](MeshRenderer& card) {
             card.Object().SetEuler({0, 180, 0});
         }},
    };
    camera.visibleLayers = MaskOf(0);
    for (const auto& [way, hide] : ways) {
        // Earlier cards stay in the scene at this same spot, so each must remain hidden for the
        // later blue checks to hold. At distance 5 the card lies beyond a maximum of 4 and short
        // of a minimum of 6.
        MeshRenderer& card = AddCard({0, 0, 5}, kRed);
        card.Object().SetLocalScale({-1, 1, 1});  // A mirrored mesh keeps its front.
        EXPECT_THAT(Pixel(), Is(kRed));
        hide(card);
        EXPECT_THAT(Pixel(), Is(kBlue)) << way;
    }
}

TEST_F(Rendering, BlendsFromBackToFront) {
    AddCard({0, 0, 6}, kGreen.WithAlpha(0.5f), Material::Blend::Alpha);
    AddCard({0, 0, 7}, kRed, Material::Blend::Additive);
    // The farther red is added to the blue sky first, giving {1, 0, 1}, and half green over that
    // gives grey. Drawing in order of creation would give {1, 0.5, 0.5} instead.
    EXPECT_THAT(Pixel(), Is(Color{0.5f, 0.5f, 0.5f}));

    auto& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>();
    smoke.size = {1, 1};
    smoke.startColor = kBlack;
    // Nearer than both cards, so it has to be drawn after them to cover the middle.
    smoke.Emit(1, {0, 0, 5}, kUp);
    EXPECT_THAT(Pixel(), Is(kBlack));
}

TEST_F(Rendering, FollowsAChangedMeshAndFreesADeadOne) {
    // The renderer outlives worlds, and keeps the copies of meshes that are still alive elsewhere, such as in
    // the model library, from what it drew before.
    Pixel();
    const int before = OffscreenRenderer().LastFrame().meshesHeld;
    MeshRenderer& card = AddCard({0, 0, 5}, kWhite);
    // Lies behind the camera with a mesh of its own, and must not add to the count of meshes held.
    AddCard({0, 0, -5}, kWhite);
    card.OwnMesh();
    EXPECT_THAT(Pixel(), Is(kWhite));
    card.OwnMesh().colors.assign(4, kGreen);
    card.OwnMesh().Commit();
    EXPECT_THAT(Pixel(), Is(kGreen));
    // One more than before, although the mesh was drawn in two states: a committed change replaces
    // the held copy instead of adding another.
    EXPECT_EQ(OffscreenRenderer().LastFrame().meshesHeld, before + 1);

    Destroy(card.Object());
    stage.Step();
    EXPECT_THAT(Pixel(), Is(kBlue));
    EXPECT_EQ(OffscreenRenderer().LastFrame().meshesHeld, before);
}

TEST_F(Rendering, ShowsABitmapUprightInsideItsClip) {
    const auto bitmap = std::make_shared<Bitmap>(Bitmap{1, 2, {255, 0, 0, 255, 0, 255, 0, 128}});
    const DrawList list = FullScreen({.bitmap = bitmap, .clipMax = {32, 64}});
    EXPECT_THAT(Pixel({10, 60}, list), Is(kRed));
    // The lower row is green with alpha 128, about half, over the blue sky.
    EXPECT_THAT(Pixel({10, 4}, list), Is(Color{0, 0.5f, 0.5f}));
    // Right of the clip's edge at x = 32, so the sky shows through.
    EXPECT_THAT(Pixel({40, 60}, list), Is(kBlue));
}

TEST_F(Rendering, SendsABitmapAgainOnlyWhereItsRowsMovedOn) {
    const auto bitmap = std::make_shared<Bitmap>(Bitmap{1, 2, {255, 0, 0, 255, 255, 0, 0, 255}, 0, {0, 0}});
    const DrawList list = FullScreen({.bitmap = bitmap});
    const auto top = [&] { return Pixel({10, 60}, list); };
    const auto bottom = [&] { return Pixel({10, 4}, list); };
    EXPECT_THAT(top(), Is(kRed));

    // Both rows turn green, but only the lower one says so: the upper one stays as it was sent.
    bitmap->pixels = {0, 255, 0, 255, 0, 255, 0, 255};
    bitmap->rowRevisions = {0, 1};
    bitmap->revision = 1;
    EXPECT_THAT(bottom(), Is(kGreen));
    EXPECT_THAT(top(), Is(kRed));

    // The pixels are not touched here. Raising the upper row's number from 0 to 2 is enough to
    // have its waiting green sent, while the lower row keeps the number it was last sent with.
    bitmap->rowRevisions = {2, 1};
    bitmap->revision = 2;
    EXPECT_THAT(top(), Is(kGreen));
    EXPECT_THAT(bottom(), Is(kGreen));
}

TEST_F(Rendering, ShowsACameraInsideTheInterfaceOnAClearGround) {
    auto& inset = SceneObject::Create("Inset").Add<Camera>();
    inset.drawsToScreen = false;
    inset.Object().SetPosition({0, 0, -20});
    // Five units ahead of the inset camera but behind the main one, so red can reach the picture
    // only through the inset.
    AddCard({0, 2, -15}, kRed);
    const DrawList list = FullScreen({.camera = inset});
    EXPECT_THAT(Pixel({32, 54}, list), Is(kRed));
    EXPECT_THAT(Pixel({32, 10}, list), Is(kBlue));
}

TEST_F(Rendering, FramesAPortraitTightlyWhereverTheModelStands) {
    const Template model("Flag", [](SceneObject& root) {
        AddCard(root.AddChild("Top"), {40, 9, 0}, {.baseColor = kRed, .lit = false});
        AddCard(root.AddChild("Bottom"), {40, 7, 0}, {.baseColor = kGreen, .lit = false});
        // Inactive, so it must not count towards the frame. If it did, the bounds would reach from
        // x = 40 back to the origin and the two cards would shrink.
        AddCard(root.AddChild("Spare"), {0, 0, 0}, {}).Object().SetActive(false);
    });
    const DrawList list = FullScreen({.modelPortrait = Sprite::OfModel(model, Vec3(0))});
    EXPECT_THAT(Pixel({32, 60}, list), Is(kRed));
    EXPECT_THAT(Pixel({32, 3}, list), Is(kGreen));
    // The two cards together are 2 wide and 4 high. Fitted to the height of 64 they cover only
    // about the middle 32 columns, which leaves x = 10 outside the model.
    EXPECT_THAT(Pixel({10, 32}, list), Is(kBlue));
}

}  // namespace
}  // namespace skidline::test
