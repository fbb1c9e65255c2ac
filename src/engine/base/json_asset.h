#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace skidline {

/// A value inside a JSON asset that knows where it stands, so that every complaint about it is a
/// `FatalError` such as "tracks/meadow.json: props[3].at: expected a number". Files may hold comments.
class JsonAsset {
public:
    static JsonAsset Load(std::string_view assetName);
    static JsonAsset Parse(std::string_view text, std::string_view fileName);

    bool Has(std::string_view key) const;
    /// A member that must be there.
    JsonAsset operator[](std::string_view key) const;
    /// The members' names, in file order.
    std::vector<std::string> Keys() const;
    /// Fails on any other member, which catches misspelt optional ones.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    std::vector<JsonAsset> Items() const;
    /// The items of an optional list.
    std::vector<JsonAsset> Items(std::string_view key) const;

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;

    /// `T` is bool, int, int64, float, double, std::string, Vec2 or Vec3 (lists of numbers), or Color
    /// ("#rrggbb[aa]").
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].template As<T>() : fallback;
    }

    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    struct Node;
    explicit JsonAsset(Node place);

    std::shared_ptr<const Node> node;
};

}  // namespace skidline
