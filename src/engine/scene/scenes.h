#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace skidline {

/// The scenes in the build, and the switch from one to the next.
class Scenes {
public:
    /// Makes the scene's objects. None of them is activated before it returns.
    using Builder = std::function<void()>;

    static Scenes& Current();

    /// A scene's build index is the order in which it was added.
    void Add(std::string name, Builder build);
    int Count() const { return static_cast<int>(entries.size()); }
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const { return IndexOf(name).has_value(); }

    /// Replaces the scene after two more of its frames; a later request replaces an earlier one.
    /// An unknown scene logs an error and changes nothing.
    void Load(std::string_view name);
    void Load(int buildIndex);
    /// For the first scene; never from inside a frame.
    void LoadNow(std::string_view name);

    /// With its name, once its objects are created and before they start.
    Event<const std::string&> sceneLoaded;

    bool IsLoading() const { return pending.has_value(); }
    /// Empty before the first load.
    const std::string& ActiveName() const { return activeName; }

private:
    friend class World;
    struct Entry {
        std::string name;
        Builder build;
    };

    std::optional<int> IndexOf(std::string_view name) const;
    void FinishDueLoad();

    std::vector<Entry> entries;
    std::string activeName;
    std::optional<int> pending;
    int framesToWait = 0;
};

}  // namespace skidline
