/*
 * Turns SVG art into bitmaps at a limited set of sizes and keeps them for reuse. The first request
 * for a name reads its source and settles its size; later ones go straight to the bitmaps held by
 * pixel width. Trim has to run between frames, since it renews the allowance for drawing further
 * sizes as well as limiting memory.
 */
#include "engine/ui/paint/art_cache.h"

#include <charconv>
#include <cmath>

#include <SDL_image.h>

#include "engine/base/assets.h"
#include "engine/base/errors.h"

namespace skidline {
namespace {

// Neighbouring sizes differ by a factor of 2^(1/3), about 1.26, so a smoothly growing picture
// passes through few bitmaps.
constexpr float kSizesPerDoubling = 3;
constexpr float kLongestSide = 2048;
constexpr size_t kSpareBytes = size_t{96} << 20;

std::string FileOf(const std::string& name) {
    return "art/" + name + ".svg";
}

/// A width of 0 gives the art's own size.
Bitmap Rasterise(const std::string& name, const std::string& svg, int width) {
    // SDL reads this memory in place without copying it, so the text must outlive the stream,
    // which is closed before returning.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) throw FatalError(FileOf(name) + ": not a picture that can be drawn");

    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<size_t>(surface->w) * surface->h * 4);
    // The surface's rows may be padded, hence its own pitch; the bitmap's rows are packed at 4
    // bytes a pixel.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

/// Clear pixels take a visible neighbour's colour; filtering would otherwise darken every edge.
void BleedColours(Bitmap& bitmap) {
    const auto at = [&](int x, int y) {
        const size_t row = std::clamp(y, 0, bitmap.height - 1);
        return &bitmap.pixels[(row * bitmap.width + std::clamp(x, 0, bitmap.width - 1)) * 4];
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint8_t* pixel = at(x, y);
            if (pixel[3] != 0) continue;
            for (int around = 0; around < 9; ++around) {
                const std::uint8_t* neighbour = at(x + around % 3 - 1, y + around / 3 - 1);
                // Alpha stays 0, so a filled pixel never counts as visible for the next one and
                // colour spreads by just one pixel.
                if (neighbour[3] != 0) std::copy_n(neighbour, 3, pixel);
            }
        }
    }
}

}  // namespace

Vec2 ArtCache::SizeOf(const std::string& name) {
    return Load(name).size;
}

std::shared_ptr<const Bitmap> ArtCache::Get(const std::string& name, float scale) {
    Art& art = Load(name);
    // Rounds up to a step: 1.5 gives ceil(1.755 - 0.01) = 2, so a scale of 2^(2/3), about 1.59.
    // The 0.01 taken off keeps a scale a hair above a step from jumping to the next, and the lower
    // bound keeps zero out of the logarithm.
    const float step = std::ceil(std::log2(std::max(scale, 0.01f)) * kSizesPerDoubling - 0.01f);
    scale = std::min(std::exp2(step / kSizesPerDoubling), kLongestSide / std::max(art.size.x, art.size.y));
    const int width = std::max(4, static_cast<int>(std::lround(art.size.x * scale)));

    if (const auto held = art.byWidth.find(width); held != art.byWidth.end()) return held->second;
    // Art with no bitmap yet is drawn regardless and not counted, as nothing could stand in for
    // it.
    if (!art.byWidth.empty() && sizesDrawnThisFrame > 0) {
        const auto nearer = [width](const auto& a, const auto& b) {
            return std::abs(a.first - width) < std::abs(b.first - width);
        };
        return std::ranges::min_element(art.byWidth, nearer)->second;
    }
    if (!art.byWidth.empty()) ++sizesDrawnThisFrame;
    Bitmap bitmap = Rasterise(name, art.svg, width);
    BleedColours(bitmap);
    // Callers share ownership, so a bitmap they still hold outlives its removal by Trim.
    bytes += bitmap.pixels.size();
    return art.byWidth[width] = std::make_shared<const Bitmap>(std::move(bitmap));
}

void ArtCache::Trim() {
    sizesDrawnThisFrame = 0;
    // The first non-zero total after a clearing becomes the baseline. With 40 MiB then, clearing
    // waits until the total passes 136 MiB, so a screen that needs a lot at once is not redrawn
    // every frame.
    if (bytesOfOneFrame == 0) bytesOfOneFrame = bytes;
    if (bytes <= bytesOfOneFrame + kSpareBytes) return;
    // Sources and sizes stay, so redrawing needs no file access.
    for (auto& [name, art] : arts) art.byWidth.clear();
    bytes = bytesOfOneFrame = 0;
}

std::optional<Vec2> ArtCache::DeclaredSize(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const auto number = [root](std::string_view attribute) -> std::optional<float> {
        const size_t at = root.find(attribute);
        if (at == std::string_view::npos) return std::nullopt;
        const char* const first = root.data() + at + attribute.size();
        const char* const last = root.data() + root.size();
        float value = 0;
        // The number must run right up to the closing quote, so "100%" or "100px" counts as
        // undeclared.
        const auto [end, error] = std::from_chars(first, last, value);
        // Only whole numbers: a fraction the rasteriser would round, and its rounding is its own.
        if (error != std::errc() || end == last || *end != '"' || !(value > 0) || value != std::floor(value))
            return std::nullopt;
        return value;
    };
    // The leading space keeps attributes such as stroke-width from matching.
    const auto width = number(" width=\""), height = number(" height=\"");
    if (!width || !height) return std::nullopt;
    return Vec2(*width, *height);
}

Vec2 ArtCache::DrawnSize(const std::string& name, const std::string& svg) {
    const Bitmap natural = Rasterise(name, svg, 0);
    return natural.pixels.empty() ? Vec2(0) : Vec2(natural.width, natural.height);
}

ArtCache::Art& ArtCache::Load(const std::string& name) {
    if (const auto known = arts.find(name); known != arts.end()) return known->second;
    std::string svg = Assets::Read(FileOf(name));
    std::optional<Vec2> size = DeclaredSize(svg);
    if (size) {
        // Drawn small all the same, so that a malformed file is found as soon as it is asked for.
        Rasterise(name, svg, 4);
    } else {
        size = DrawnSize(name, svg);
        if (size->x <= 0) throw FatalError(FileOf(name) + ": the picture has no size");
    }
    // Stored only once everything above has succeeded, so a failed load is tried again when next
    // asked for. Map entries do not move, so the returned reference survives later loads.
    return arts[name] = {std::move(svg), *size};
}

}  // namespace skidline
