#pragma once

#include <initializer_list>
#include <vector>

namespace skidline {

/// A value that runs straight from key to key, and holds the end values exactly beyond them.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// Keys in ascending time.
    Curve(std::initializer_list<Key> orderedKeys) : keys(orderedKeys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace skidline
