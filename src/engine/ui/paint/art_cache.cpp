#include "engine/ui/paint/art_cache.h"

#include <SDL_image.h>

#include "engine/base/assets.h"
#include "engine/base/errors.h"

namespace skidline {
namespace {

constexpr float kSizesPerDoubling = 3;
constexpr float kLongestSide = 2048;
constexpr size_t kSpareBytes = size_t{96} << 20;

std::string FileOf(const std::string& name) {
    return "art/" + name + ".svg";
}

/// A width of 0 gives the art's own size.
Bitmap Rasterise(const std::string& name, const std::string& svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) throw FatalError(FileOf(name) + ": not a picture that can be drawn");

    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<size_t>(surface->w) * surface->h * 4);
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
    const float step = std::ceil(std::log2(std::max(scale, 0.01f)) * kSizesPerDoubling - 0.01f);
    scale = std::min(std::exp2(step / kSizesPerDoubling), kLongestSide / std::max(art.size.x, art.size.y));
    const int width = std::max(4, static_cast<int>(std::lround(art.size.x * scale)));

    std::shared_ptr<const Bitmap>& cached = art.byWidth[width];
    if (!cached) {
        Bitmap bitmap = Rasterise(name, art.svg, width);
        BleedColours(bitmap);
        bytes += bitmap.pixels.size();
        cached = std::make_shared<const Bitmap>(std::move(bitmap));
    }
    return cached;
}

void ArtCache::Trim() {
    if (bytesOfOneFrame == 0) bytesOfOneFrame = bytes;
    if (bytes <= bytesOfOneFrame + kSpareBytes) return;
    for (auto& [name, art] : arts) art.byWidth.clear();
    bytes = bytesOfOneFrame = 0;
}

ArtCache::Art& ArtCache::Load(const std::string& name) {
    if (const auto known = arts.find(name); known != arts.end()) return known->second;
    std::string svg = Assets::Read(FileOf(name));
    const Bitmap natural = Rasterise(name, svg, 0);
    if (natural.pixels.empty()) throw FatalError(FileOf(name) + ": the picture has no size");
    return arts[name] = {std::move(svg), Vec2(natural.width, natural.height)};
}

}  // namespace skidline
