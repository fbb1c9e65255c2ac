/*
 * Writes a bitmap to disk as a PNG by wrapping its pixels in an SDL surface.
 */
#include "platform/desktop/window/png.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace skidline {

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The surface borrows the pixels, so freeing it leaves the bitmap's memory alone. Rows must be
    // packed, at four bytes a pixel with no padding.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace skidline
