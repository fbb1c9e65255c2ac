/*
 * Tests the two kinds of car damage, with hits sent straight to a body's contact handlers instead
 * of being simulated. In the first, a hit lowers the health of the sides whose overlap box holds
 * the obstacle, and each part bound to a side picks a damage stage from that health. In the
 * second, a hard enough hit pushes mesh vertices in around the contact point. Time matters to both
 * the pause between counted hits and the removal of dropped parts, so the tests step a stage
 * between their actions.
 */
#include "driver/stage.h"
#include "engine/physics/box_overlap_detector.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "vehicle/damage/arcade_damage_system.h"
#include "vehicle/damage/car_hit_side_detection.h"
#include "vehicle/damage/damage_visualizer.h"
#include "vehicle/damage/raycast_car_side.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// Reports a hit from above, at the origin.
void Hit(SceneObject& body, float impulse, Collider* other = nullptr, size_t contacts = 1) {
    // With a count of zero the collision still carries its impulse but lists no contact points,
    // which lets a test separate the two.
    const ContactPoint contact{.normal = -kUp, .impulse = -kUp * impulse};
    ContactCalls::Send(
        body, ContactCalls::Stage::Enter,
        Collision{.other = other, .impulse = contact.impulse, .contacts = {&contact, contacts}});
}

struct SideDamage : testing::Test {
    RaycastCarSide& AddSide() {
        SceneObject& zone = car.AddChild("Side");
        // The empty layer mask keeps the detector from finding obstacles by itself; tests raise
        // its entered and left events by hand.
        zone.Add<BoxOverlapDetector>().layers = 0;
        detection.sideTriggers.emplace_back(zone.Add<RaycastCarSide>());
        return *detection.sideTriggers.back();
    }

    SceneObject& AddPart(std::vector<DamageVisualizer::DamageStage> stages) {
        auto& visualizer = car.AddChild("Part").Add<DamageVisualizer>();
        // Each part listens to the front side, so calling front.Hit is enough to drive its stages.
        visualizer.raycastCarSide = front;
        visualizer.damageStages = std::move(stages);
        return visualizer.Object();
    }

    Stage stage;
    SceneObject& car = SceneObject::Create("Car");
    CarHitSideDetection& detection = car.Add<CarHitSideDetection>();
    // Has to stay below car and detection, because AddSide uses both while the members are being
    // built.
    RaycastCarSide& front = AddSide();
};

TEST_F(SideDamage, OnlySidesThatHoldTheObstacleLoseHealthAndNotTwiceInARow) {
    RaycastCarSide& rear = AddSide();
    auto& wall = SceneObject::Create("Wall").Add<BoxCollider>();
    auto& box = front.Object().Require<BoxOverlapDetector>();
    box.entered.Raise(wall);

    // No contact points, so even this impulse costs nothing. The next hit takes 25000 / 1000 = 25
    // from 100, and the third comes only 0.1 seconds later and is ignored.
    Hit(car, 90000, &wall, 0);
    Hit(car, 25000, &wall);
    stage.Wait(0.1f);
    Hit(car, 25000, &wall);
    EXPECT_EQ(front.health, 75);

    stage.Wait(0.15f);
    // By now the pause is over, so it is the wall having left the box that spares the side.
    box.left.Raise(wall);
    Hit(car, 25000, &wall);
    EXPECT_EQ(front.health, 75);

    stage.Wait(0.25f);
    box.entered.Raise(wall);
    // An impulse worth 200 stops at zero health. The rear side never held the wall and keeps its
    // 100.
    Hit(car, 200000, &wall);
    EXPECT_EQ(front.health, 0);
    EXPECT_EQ(rear.health, 100);
}

TEST_F(SideDamage, TheFirstMatchingStageAppliesOnceAndRelativeToTheCar) {
    // A turned car tells a position and heading relative to the car from ones in world axes.
    car.SetEuler({0, 130, 0});
    SceneObject& glass = car.AddChild("Glass");
    SceneObject& dent = car.AddChild("Dent");
    SceneObject& sticker = car.AddChild("Sticker");
    dent.Add<MeshCollider>().SetEnabled(false);
    const Template sparks("Sparks", [](SceneObject& root) { root.Add<ParticleSystem>(); });
    // The first two stages overlap between 40 and 50, so their order in the list decides. Glass is
    // both enabled and disabled by the first stage and must end up inactive, and the null entry
    // must be passed over.
    SceneObject& part = AddPart({{.minHealth = 20,
                                  .maxHealth = 50,
                                  .enableObjects = {glass, dent},
                                  .disableObjects = {nullptr, glass},
                                  .playParticles = sparks,
                                  .particlePlay = true,
                                  .changePosition = true,
                                  .newPosition = {1, 2, 3}},
                                 {.minHealth = 40, .maxHealth = 90, .destroyGM = true},
                                 {.minHealth = 91, .maxHealth = 100, .disableObjects = {sticker}}});
    // Health runs 100, 45, 40, 10. At 100 only the last stage fits. At 45 and 40 the first two
    // both fit: the first applies once, and the second must not take its turn at 40, or the part
    // would drop off. At 10 none fits.
    for (const float damage : {0, 55, 5, 30}) {
        front.Hit(damage);
        stage.Step();
    }

    EXPECT_EQ(part.Parent(), &car);
    EXPECT_EQ(part.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(glm::dot(part.Forward(), car.Forward()), 1, 1e-5);
    EXPECT_FALSE(glass.IsActive());
    EXPECT_TRUE(dent.Get<MeshCollider>()->IsEnabled());
    EXPECT_FALSE(sticker.IsActive()) << "the stage of full health, from the first frame";
    // One child means one burst of sparks; applying the stage again at 40 would have added a
    // second.
    EXPECT_EQ(part.ChildCount(), 1);
    stage.Wait(2.1f);
    EXPECT_EQ(part.ChildCount(), 0);
}

TEST_F(SideDamage, DroppedAndUnhingedPartsFallAndVanishAfterFourSeconds) {
    // Held as Ref, since these objects are destroyed during the test and a Ref can then be tested
    // for that.
    const Ref<SceneObject> bumper = AddPart({{.maxHealth = 10, .destroyGM = true}});
    const Ref<SceneObject> door = AddPart({{.maxHealth = 10, .jointDetouch = true}});
    // Asked to come off its joint but has none, so it must stay attached to the car to the end.
    const Ref<SceneObject> withoutHinge = AddPart({{.maxHealth = 10, .jointDetouch = true}});
    const Ref<SceneObject> hood = AddPart({{.maxHealth = 10, .destroyGM = true, .jointDetouch = true}});
    for (const Ref<SceneObject>& hinged : {door, hood}) {
        hinged->SetLocalPosition({5, 0, 0});
        hinged->Add<RigidBody>();
        hinged->Add<HingeJoint>();
    }

    // Leaves 5 health, within the limit of 10 that all four parts share. The two waits, 3.9 and
    // 4.1 seconds in total, lie on either side of the removal.
    front.Hit(95);
    stage.Wait(3.9f);
    EXPECT_LT(bumper->Position().y, -10);
    EXPECT_LT(door->Position().y, -10);
    EXPECT_LT(hood->Position().y, -10);
    EXPECT_FALSE(hood->Get<HingeJoint>());
    EXPECT_EQ(hood->Parent(), nullptr);

    stage.Wait(0.2f);
    EXPECT_FALSE(bumper);
    EXPECT_FALSE(door);
    EXPECT_FALSE(hood);
    EXPECT_EQ(withoutHinge->Parent(), &car);
}

struct Dents : testing::Test {
    Dents() {
        const auto strip =
            std::make_shared<Mesh>(Mesh{.positions = {{0, 0, 0}, {0.25f, 0, 0}, {0.6f, 0, 0}}});
        // The original mesh is kept in shared, so a test can prove that dents go into the
        // renderer's own copy. The null entry in the list below must do no harm.
        renderer.mesh = shared = strip;
        dents.ObjectMeshFilters = {nullptr, renderer};
        stage.Step();
    }

    std::vector<float> Depths() const {
        std::vector<float> depths;
        for (Vec3 vertex : renderer.mesh->positions)
            depths.push_back(-renderer.Object().ToWorldPoint(vertex).y);
        return depths;
    }

    Stage stage;
    SceneObject& body = SceneObject::Create("Body");
    MeshRenderer& renderer = body.AddChild("Panel").Add<MeshRenderer>();
    Brev_ADS::ArcadeDamageSystem& dents = body.Add<Brev_ADS::ArcadeDamageSystem>();
    SharedMesh shared;
};

TEST_F(Dents, FallOffWithDistanceOnceTheImpulsePassesTheThreshold) {
    int applied = 0;
    dents.onDeformationApplied.Subscribe([&] { ++applied; });
    // Tipped over, the panel's own down no longer points down in the world, so a dent pushed along
    // local axes would miss these depths. The strip still runs along x, which leaves the distances
    // as they were.
    body.SetEuler({90, 0, 0});
    // Exactly 7000 is not enough, and neither is a stronger hit without contact points.
    Hit(body, 7000);
    Hit(body, 9000, nullptr, 0);
    EXPECT_EQ(applied, 0);

    Hit(body, 7001);
    // The vertices lie 0, 0.25 and 0.6 from the hit. A straight fall from 0.5 to nothing at
    // distance 0.5 gives 0.5, 0.25 and 0.
    EXPECT_THAT(Depths(), ElementsAre(FloatEq(0.5f), FloatEq(0.25f), 0));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(shared->positions[0], Vec3(0));
}

TEST_F(Dents, AVertexMovesThreeTimesUntilTheShapeIsReset) {
    dents.deformationSmoothness = 0.01f;
    for (int i = 0; i < 3; ++i) Hit(body, 9000);
    const auto thrice = Depths();
    // All three vertices are within 0.5 of this point, but the first two have used up their three
    // moves. Only the third, which the hits never reached, still gives way.
    dents.ApplyGlobalDeformation({0.35f, 0, 0}, -kUp);
    EXPECT_THAT(Depths(), ElementsAre(thrice[0], thrice[1], testing::Gt(0)));

    dents.ResetDeformation();
    EXPECT_THAT(Depths(), ElementsAre(0, 0, 0));
    // The reset also clears the move counts; the fourth hit then changes nothing, so the depths
    // equal those after three.
    for (int i = 0; i < 4; ++i) Hit(body, 9000);
    EXPECT_EQ(Depths(), thrice);
}

TEST_F(Dents, DetectedCollidersBecomePlainBoxes) {
    auto& collider = renderer.Object().Add<MeshCollider>();
    dents.DetectChildMeshesAndColliders();
    EXPECT_EQ(stage.CountLogged("Detected 1 MeshFilters and 1 MeshColliders in children."), 1);

    dents.updateColliders = true;
    Hit(body, 9000);
    ASSERT_TRUE(collider.GetMesh());
    // These half sizes cannot come from the strip, which is flat and 0.6 long.
    EXPECT_EQ(collider.GetMesh()->bounds.extents, Vec3(1, 0.5f, 2));
}

}  // namespace
}  // namespace skidline::test
