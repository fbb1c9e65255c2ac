/*
 * Builds the breakable props that props.json lists. The catalog turns each row into two templates:
 * the prop, with its mesh, shadow and trigger volume, and its debris, which the prop's
 * CrashObstacles holds. When debris is created, DebrisBurst throws its pieces with the velocity of
 * the nearest car and plays the puff. The rest of the program gets props by name, from the catalog
 * of the current world.
 */
#include "content/tracks/objects/props.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/models/model_library.h"
#include "content/tracks/objects/object_parts.h"
#include "engine/base/dice.h"
#include "engine/base/json_asset.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "race/track/crash_obstacles.h"
#include "support/layers.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

using Sound = SoundManager::SoundType;
using Size = CrashObstacles::ObjectType;

// The words that a row may use for its sound. "explosion" also makes AddPuff draw fire instead of
// dust.
const std::map<std::string, Sound> kSounds{{"small_house", Sound::SmallHouseCrash},
                                           {"wood_house", Sound::SmallWoodHouse},
                                           {"big_house", Sound::BigHouseCrash},
                                           {"tree", Sound::Tree},
                                           {"wood", Sound::SmallWoodObj},
                                           {"car", Sound::CarCrash},
                                           {"soft", Sound::SoftObject},
                                           {"loose", Sound::LooseObject},
                                           {"explosion", Sound::Explosion},
                                           {"ice", Sound::Ice}};

struct SizeClass {
    Size type;
    UICoinType coin;
    float brake;  ///< 500 takes 1% off an opponent's speed.
    float drawDistance;
};
// At the rate given for brake, a small prop costs an opponent 1.2% of its speed, a medium one 6%
// and a big one 14%.
const std::map<std::string, SizeClass> kSizes{{"small", {Size::SMALL, UICoinType::SMALL_OBJ, 600, 190}},
                                              {"medium", {Size::MEDIUM, UICoinType::BIG_OBJECT, 3000, 240}},
                                              {"big", {Size::BIG, UICoinType::BIG_OBJECT, 7000, 500}}};

/// Pieces at their full size would fill the screen.
constexpr float kPieceScale = 0.75f;
/// Metres across; no piece collides thinner than this.
constexpr float kThinnestPiece = 0.3f;
/// A piece whose longest side is at most this many times its shortest collides as a ball.
constexpr float kRoundestSides = 3;

struct Prop {
    std::string model;
    Sound sound;
    SizeClass size;
    Color puff;
    SharedMesh shadow;
};

/// Throws the pieces ahead of the car that broke them, where its driver sees them fly, and far enough to the
/// sides that they have left the camera's way when the car overtakes them.
class DebrisBurst : public Component {
    void OnCreate() override {
        const Vec3 origin = Object().Position();
        // Seeded by the place, so a prop breaks the same way each time: x 10 and z -20 give |310 -
        // 340| = 30. The seed is unsigned, and converting a negative float to it would be
        // undefined.
        Dice dice(static_cast<std::uint64_t>(std::abs(origin.x * 31 + origin.z * 17)));
        const Vec3 carried = NearestCarVelocity(origin);
        // Level and square to the car's motion: +x for a car that runs along +z.
        const Vec3 right = Normalized(glm::cross(kUp, carried));
        for (RigidBody* piece : Object().GetAllInChildren<RigidBody>()) {
            const Vec3 wobble{dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)};
            // The wobble shifts each piece by up to half a unit per axis, so those near the middle
            // go left or right by chance.
            const bool liesRight = glm::dot(piece->Object().Position() - origin + wobble * 0.5f, right) > 0;
            piece->velocity = carried * dice.Range(0.95f, 1.3f) + kUp * dice.Range(3.0f, 9.0f) +
                              right * dice.Range(4.0f, 12.0f) * (liesRight ? 1.0f : -1.0f) + wobble * 2.0f;
            piece->angularVelocity = wobble * 9.0f;
            // Shrinks the look alone, which must stay the piece's first child; the body and its
            // collider keep their size. It starts after 2.9 seconds and ends at 3.4.
            TweenScale(piece->Object().Child(0), Vec3(0.01f), 0.5f).SetDelay(2.9f);
        }
        Object().GetInChildren<ParticleSystem>()->Play();
    }

    static Vec3 NearestCarVelocity(Vec3 place) {
        const std::vector<DriftController*> cars = FindAll<DriftController>();
        const auto nearest = std::ranges::min_element(cars, {}, [&](const DriftController* car) {
            return glm::distance(car->Object().Position(), place);
        });
        // Without a car in the world, the debris gets no forward speed.
        return nearest == cars.end() ? Vec3() : (*nearest)->Object().Require<RigidBody>().velocity;
    }
};

void AddPuff(SceneObject& debris, const Prop& prop, const Bounds& bounds) {
    // Half the diagonal of the whole model, which scales the puff with the prop. Extents of 1, 2
    // and 2 give 3, so dust particles measure 1.1 to 1.75 and fire reaches 3.45.
    const float radius = glm::length(bounds.extents);
    const bool isFire = prop.sound == Sound::Explosion;
    ParticleSystem& puff = AddBurst(debris, "Puff", isFire ? 16 : 7, prop.puff.WithAlpha(isFire ? 1 : 0.75f));
    puff.Object().SetLocalPosition(bounds.center);
    puff.spread = isFire ? 70 : 110;
    puff.radius = radius * 0.6f;
    puff.speed = {3, isFire ? 20.0f : 9.0f};
    puff.size = {0.5f + radius * 0.2f, (isFire ? 2.4f : 0.7f) + radius * 0.35f};
    puff.sizeOverLife = {{0, 0.6f}, {1, 1.6f}};
    if (isFire) puff.endColor = Color::Hex(0x5a2a1a).WithAlpha(0);
}

/// A piece about as wide as it is long collides as a ball: a ball meets the road in one point where a box
/// meets it in four, and a piece that tumbles at racing speed looks the same either way. Planks and panels
/// stay boxes, as a ball would sink them into the road or hold them above it.
void AddPieceCollider(SceneObject& piece, const Bounds& look) {
    // The least thickness is applied before the shape is judged. Extents of 1, 0.05 and 0.1 become
    // 0.75, 0.15 and 0.15, and 0.75 is over 3 * 0.15, so that plank gets a box. Extents of 0.4,
    // 0.4 and 0.8 become 0.3, 0.3 and 0.6 and get a ball.
    const Vec3 half = glm::max(look.extents * kPieceScale, Vec3(kThinnestPiece / 2));
    if (std::max({half.x, half.y, half.z}) <= std::min({half.x, half.y, half.z}) * kRoundestSides) {
        auto& ball = piece.Add<SphereCollider>();
        ball.center = look.center;
        // The geometric mean lies between the shortest and the longest half side: about 0.38 for
        // 0.3, 0.3 and 0.6.
        ball.radius = std::cbrt(half.x * half.y * half.z);
    } else {
        auto& box = piece.Add<BoxCollider>();
        box.center = look.center;
        box.size = half * 2.0f;
    }
}

void BuildDebris(SceneObject& root, const Prop& prop) {
    const Model& model = ModelLibrary::Load(prop.model);
    root.SetLayer(Layers::kProp);
    root.Add<AddMassToObjParts>();
    for (const Model::Group& group : model.groups) {
        SceneObject& piece = root.AddChild("Piece");
        piece.SetLocalPosition(group.pivot);
        SceneObject& look = piece.AddChild("Look");
        look.SetLocalScale(Vec3(kPieceScale));
        // Any nearer to the camera, a piece would hide the road.
        look.Add<MeshRenderer>(group.mesh).minDistance = 5;
        auto& body = piece.Add<RigidBody>();
        body.linearDamping = 0.5f;
        body.roughContacts = true;
        AddPieceCollider(piece, group.mesh->bounds);
    }
    AddPuff(root, prop, model.mesh->bounds);
    // Added last, as it looks up the pieces' bodies and the puff that the steps above create.
    root.Add<DebrisBurst>();
}

SharedMesh ShadowUnder(const Bounds& bounds) {
    const Vec3 half = bounds.extents + 0.35f;
    MeshBuilder mesh;
    // Stretches the eight-sided outline below to the prop's footprint plus a margin of 0.35, and
    // lifts it a little, as a shadow level with the ground would flicker against it.
    mesh.transform = ComposeMatrix({0, 0.07f, 0}, {}, {half.x, 1, half.z});
    const Vec3 corners[] = {{-1, 0, -0.6f}, {-1, 0, 0.6f}, {-0.6f, 0, 1}, {0.6f, 0, 1},
                            {1, 0, 0.6f},   {1, 0, -0.6f}, {0.6f, 0, -1}, {-0.6f, 0, -1}};
    mesh.Polygon(corners, kBlack.WithAlpha(0.22f));
    return mesh.Build();
}

void BuildProp(SceneObject& root, const Prop& prop, const Template& debris) {
    const Model& model = ModelLibrary::Load(prop.model);
    root.SetLayer(Layers::kProp);
    // A model's "hit" point narrows the volume to what stands on the ground, such as a tree's trunk.
    Bounds hit = model.mesh->bounds;
    // A point's scale is the full size, so it is halved into extents here and doubled again for
    // the trigger. With several such points the last one counts; with none, the whole mesh does.
    for (const Model::Point& point : model.PointsNamed("hit")) hit = {point.position, point.scale / 2.0f};

    auto& obstacle = root.Add<CrashObstacles>();
    obstacle.objectTypeForCrash = prop.size.type;
    obstacle.objectType = prop.size.coin;
    obstacle.pushForce = prop.size.brake;
    obstacle.soundType = prop.sound;
    obstacle.objParts = debris;
    obstacle.render = {AddLook(root, model.mesh, prop.size.drawDistance),
                       AddLook(root, prop.shadow, 90, {.blend = Material::Blend::Alpha, .lit = false})};
    obstacle.colliders = {AddTrigger(root, hit.center, hit.extents * 2.0f)};
}

template <class Value>
Value Choose(const std::map<std::string, Value>& choices, const JsonAsset& json) {
    const auto choice = choices.find(json.As<std::string>());
    if (choice != choices.end()) return choice->second;
    std::string complaint = "expected one of";
    for (const auto& [name, value] : choices) complaint += " " + name;
    // Nothing is returned after this, so Fail must not come back. The complaint lists the allowed
    // words in alphabetical order.
    json.Fail(complaint);
}

struct PropCatalog {
    PropCatalog() {
        const JsonAsset table = JsonAsset::Load("props.json");
        for (const std::string& name : table.Keys()) {
            const JsonAsset row = table[name];
            row.AllowOnly({"model", "sound", "size", "puff"});
            Prop prop{"props/" + row["model"].As<std::string>(), Choose(kSounds, row["sound"]),
                      Choose(kSizes, row["size"]), row["puff"].As<Color>()};
            if (!ModelLibrary::Exists(prop.model)) row["model"].Fail("no such model");
            // Must be set before the lambdas below capture prop, as each keeps its own copy and
            // would miss a later change.
            prop.shadow = ShadowUnder(ModelLibrary::Load(prop.model).mesh->bounds);
            const Template debris(name + " debris", [prop](SceneObject& root) { BuildDebris(root, prop); });
            templates[name] =
                Template(name, [prop, debris](SceneObject& root) { BuildProp(root, prop, debris); });
        }
    }

    // std::less<> lets PropTemplate search with a string_view without building a string.
    std::map<std::string, Template, std::less<>> templates;
};

}  // namespace

Template PropTemplate(std::string_view name) {
    const auto& templates = World::Current().Local<PropCatalog>().templates;
    const auto found = templates.find(name);
    // An unknown name gives an empty Template instead of an error, so it is up to the caller to
    // notice.
    return found == templates.end() ? Template() : found->second;
}

std::vector<std::string> PropNames() {
    std::vector<std::string> names;
    for (const auto& [name, prop] : World::Current().Local<PropCatalog>().templates) names.push_back(name);
    return names;
}

}  // namespace skidline
