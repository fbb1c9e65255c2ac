#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"

namespace skidline {

/// Makes the file's folder if need be. Throws when it cannot write.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace skidline
