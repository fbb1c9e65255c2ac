#include "engine/scene/scene_object.h"

#include <bit>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/scene/scene_graph.h"

namespace skidline {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    const auto divide = [](float a, float b) { return std::abs(b) < 1e-12f ? 0 : a / b; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

void CollectComponents(const SceneObject& object, Include include, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const auto& child : object.Children()) {
        if (include == Include::Inactive || (child->IsActive() && !child->IsBeingDestroyed())) {
            CollectComponents(*child, include, found);
        }
    }
}

}  // namespace

SceneObject::SceneObject(std::string objectName, SceneObject* owner)
    : name(std::move(objectName)), parent(owner) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return SceneGraph::Current().Create(std::move(name), nullptr);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return SceneGraph::Current().Create(std::move(childName), this);
}

void SceneObject::SetLayer(int value) {
    layer = value;
}

void SceneObject::SetLayerRecursively(int value) {
    SetLayer(value);
    for (const auto& child : children) child->SetLayerRecursively(value);
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    SceneGraph::Current().Refresh(*this);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot go below itself");
    const CachedPose before = WorldPose();
    SceneGraph& graph = SceneGraph::Current();
    graph.Move(*this, newParent);
    SendMoved(true);
    if (keep == Keep::WorldPose) {
        SetPose(Vec3(before.matrix[3]), before.rotation);
        SetLocalScale(DivideOrZero(before.scale, parent->WorldScale()));
    }
    graph.Refresh(*this);
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent->RenumberChildren();
}

void SceneObject::RenumberChildren() {
    for (size_t i = 0; i < children.size(); ++i) children[i]->siblingIndex = static_cast<std::uint32_t>(i);
    freshChildren =
        children.size() > kLastChildSlot ? ~std::uint64_t{0} : (std::uint64_t{1} << children.size()) - 1;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* deeper = child->FindDescendant(descendantName)) return deeper;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.doomed = doomed;
    contactListeners = {};  // Not yet known for the newcomer.
    SceneGraph::Current().Adopt(added);
    return added;
}

std::vector<Component*> SceneObject::AllComponents(Include include) const {
    std::vector<Component*> found;
    CollectComponents(*this, include, found);
    return found;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

// What was worked out from a pose, and told of it, still holds when it is set to what it already is, as
// game code often does: a car that does not steer is turned by an angle of zero each step.

void SceneObject::SetLocalPosition(Vec3 position) {
    if (SameBits(position, localPosition)) return;
    localPosition = position;
    localMatrixStale = true;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    const Quat normalized = glm::normalize(rotation);  // An all-zero rotation becomes the identity.
    if (SameBits(normalized, localRotation)) return;
    localRotation = normalized;
    localMatrixStale = true;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (SameBits(scale, localScale)) return;
    localScale = scale;
    localMatrixStale = true;
    InvalidatePose();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(LocalPositionFor(position));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(LocalRotationFor(rotation));
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    // The arithmetic of `SetPosition` and then `SetRotation`, but both are worked out before the object goes
    // stale, once: those who hear of a move only take note, and read no pose that could tell the two apart.
    // The physics shows every moving body this way several times a frame.
    const Vec3 local = LocalPositionFor(position);
    const Quat turn = glm::normalize(LocalRotationFor(rotation));
    if (SameBits(local, localPosition) && SameBits(turn, localRotation)) return;
    localPosition = local;
    localRotation = turn;
    localMatrixStale = true;
    InvalidatePose();
}

Vec3 SceneObject::ToLocalPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? parent->ToLocalPoint(world) : world;
    const Vec3 unscaled = glm::conjugate(localRotation) * (inParent - localPosition);
    // Most objects have a unit scale, and dividing by exactly 1 leaves every value as it was.
    return localScale == Vec3(1) ? unscaled : DivideOrZero(unscaled, localScale);
}

void SceneObject::ComputeWorldPose() const {
    // Called from everywhere: the cache is written once, not stored and then read back for the product.
    if (!Parent()) {
        // At the top the world pose goes stale with the local pose, so there is no matrix worth keeping.
        ComposeMatrixInto(worldPose.matrix, localPosition, localRotation, localScale);
        worldPose.rotation = localRotation;
        worldPose.scale = localScale;
        worldPose.stale = false;
        NoteFresh();
        return;
    }
    if (localMatrixStale) {
        ComposeMatrixInto(localMatrix, localPosition, localRotation, localScale);
        localMatrixStale = false;
    }
    const CachedPose& above = parent->WorldPose();
    worldPose = {above.matrix * localMatrix, above.rotation * localRotation, localScale * above.scale,
                 /*stale=*/false};
    NoteFresh();
}

SceneObject::SavedPose SceneObject::SavePose() const {
    SavedPose saved;
    saved.world = WorldPose();  // Brings everything above up to date, so that a later move of it is counted.
    saved.parent = parent;
    saved.parentStalings = parent->stalings;
    saved.localPosition = localPosition;
    saved.localRotation = localRotation;
    saved.localScale = localScale;
    return saved;
}

bool SceneObject::RestorePose(const SavedPose& saved) {
    if (parent != saved.parent || parent->stalings != saved.parentStalings ||
        !SameBits(localScale, saved.localScale))
        return false;
    // As `SetPose` does it: both halves, then the object goes stale once.
    localPosition = saved.localPosition;
    localRotation = saved.localRotation;
    localMatrixStale = true;
    InvalidatePose();
    worldPose = saved.world;
    NoteFresh();
    return true;
}

void SceneObject::InvalidatePose() {
    if (worldPose.stale) return;  // Then everything below is stale too.
    worldPose.stale = true;
    ++stalings;
    ++allStalings;
    if (reportsMoves) SendMoved(false);
    // In the children's order, as each hears of the move. Those who hear only take note, and read no pose
    // that would set a slot again while the children are visited.
    for (std::uint64_t fresh = std::exchange(freshChildren, 0); fresh; fresh &= fresh - 1) {
        const auto slot = static_cast<std::uint32_t>(std::countr_zero(fresh));
        if (slot < kLastChildSlot) {
            children[slot]->InvalidatePose();
        } else {
            for (size_t i = slot; i < children.size(); ++i) children[i]->InvalidatePose();
        }
    }
}

void SceneObject::SendMoved(bool toDescendants) {
    if (reportsMoves) {
        for (const auto& component : components) component->OnMoved();
    }
    if (!toDescendants) return;
    for (const auto& child : children) child->SendMoved(true);
}

void Destroy(SceneObject& object) {
    SceneGraph::Current().Doom(object);
}

void Destroy(Component& component) {
    SceneGraph::Current().Doom(component);
}

void Destroy(SceneObject& object, float seconds) {
    SceneGraph::Current().DoomLater(object, seconds);
}

void KeepAcrossScenes(SceneObject& object) {
    if (object.Parent()) object.SetParent(nullptr);
    SceneGraph::Current().KeepAcrossScenes(object);
}

}  // namespace skidline
