/*
 * Keeps named scene builders in order and switches between them through a single pending request.
 * A load by name is resolved to an index and stored with a countdown. World::RunFrame calls
 * FinishDueLoad in each frame, which counts down and then makes the switch.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/world.h"

namespace skidline {

Scenes& Scenes::Current() {
    return World::Current().Local<Scenes>();
}

void Scenes::Add(std::string name, Builder build) {
    entries.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
}

std::optional<int> Scenes::IndexOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end()) return std::nullopt;
    return static_cast<int>(entry - entries.begin());
}

void Scenes::Load(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index) return Log::Error("There is no scene named \"{}\"", name);
    Load(*index);
}

void Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Count()) return Log::Error("There is no scene number {}", buildIndex);
    pending = buildIndex;
    framesToWait = 2;
}

void Scenes::LoadNow(std::string_view name) {
    Load(name);
    framesToWait = 0;
    FinishDueLoad();
}

void Scenes::FinishDueLoad() {
    // With 2 stored, two calls return here while counting down to 0, and the third switches.
    if (!pending || framesToWait-- > 0) return;
    // The request is cleared and the entry copied first, so a load requested or a scene added
    // during the switch does not disturb it.
    const Entry entry = entries[*std::exchange(pending, std::nullopt)];
    activeName = entry.name;
    SceneGraph::Current().ReplaceScene(entry.build);
    sceneLoaded.Raise(entry.name);
}

}  // namespace skidline
