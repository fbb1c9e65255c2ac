#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace skidline {

/// One statement of a model file: a command, its subject, and options that each take the values after them.
class ModelLine {
public:
    ModelLine(std::string where, const std::vector<std::string>& words);

    std::string command;
    std::string subject;          ///< The second word: a colour, a name or a number.
    std::vector<ModelLine> rows;  ///< The cross-sections that follow a `loft`.

    bool Has(std::string_view option) const { return Find(option) != nullptr; }
    /// These give nothing for an option that is not there.
    std::vector<std::string> Words(std::string_view option) const;
    std::vector<float> Numbers(std::string_view option) const;
    /// Exactly `count` numbers, of an option that must be there.
    std::vector<float> Numbers(std::string_view option, size_t count) const;
    float Number(std::string_view option) const { return Numbers(option, 1)[0]; }
    float Number(std::string_view option, float fallback) const;
    /// A single number stands for every axis.
    Vec2 Pair(std::string_view option, Vec2 fallback) const;
    Vec3 Triple(std::string_view option, Vec3 fallback) const;
    /// At least two pairs.
    std::vector<Vec2> Pairs(std::string_view option) const;
    /// A whole number of copies or sides, from `least` up.
    int ToCount(float number, int least) const;
    float ToNumber(std::string_view word) const;

    /// Fails on any option that is not among these, which are separated by spaces.
    void AllowOnly(std::string_view allowed) const;
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    struct Option {
        std::string name;
        std::vector<std::string> values;
    };

    const Option* Find(std::string_view option) const;

    std::string place;
    std::vector<Option> options;
};

/// A model file, split into statements but not yet built.
struct ModelFile {
    struct Entry {
        std::string name;
        std::vector<ModelLine> lines;
    };

    static ModelFile Parse(std::string_view text, std::string fileName);
    const Entry* Find(std::string_view modelName) const;

    std::string name;               ///< Without folder and extension.
    std::vector<ModelLine> colors;  ///< Those above the first model, which all of its models share.
    std::vector<Entry> models;
};

}  // namespace skidline
