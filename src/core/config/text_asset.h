#pragma once

#include <string>

#include "engine/base/json_asset.h"

namespace skidline {

/// The text of a table that an import reads, with the name to blame when it is malformed.
struct TextAsset {
    std::string name;
    std::string text;

    JsonAsset Parse() const { return JsonAsset::Parse(text, name); }
};

}  // namespace skidline
