#pragma once

#include <string>

namespace skidline {

/// The text of a table that an import reads, with the name to blame when it is malformed.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace skidline
