#pragma once

#include <memory>
#include <unordered_map>

namespace skidline::gl {

/// Keeps a `Copy` in graphics memory of each `Source` in use, and uploads it again when its revision moves.
template <class Source, class Copy>
class UploadCache {
public:
    Copy& Get(const std::shared_ptr<const Source>& source) {
        // A source made where a dead one lay gets a copy of its own, which holds none of the dead one's data.
        if (const auto dead = entries.find(source.get());
            dead != entries.end() && dead->second.source.expired())
            entries.erase(dead);
        const auto [at, isNew] = entries.try_emplace(source.get());
        Entry& entry = at->second;
        if (isNew || entry.revision != source->revision) {
            entry.source = source;
            entry.revision = source->revision;
            entry.copy.Upload(*source);
        }
        return entry.copy;
    }

    /// Frees the copies of sources that are gone.
    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

    int Count() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        unsigned revision = 0;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries;
};

}  // namespace skidline::gl
