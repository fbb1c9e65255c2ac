/*
 * Checks how pictures are measured and cached: the size read from an SVG's text must match the
 * size drawn, and a frame holds back new sizes of a picture it already has. The size tests use
 * static calls. The last test keeps one cache across two frames, so each of its requests counts on
 * the ones before it.
 */
#include "engine/ui/paint/art_cache.h"

#include <gtest/gtest.h>

#include "engine/base/assets.h"

namespace skidline::test {
namespace {

TEST(ArtCache, TheSizeThatArtDeclaresIsTheSizeItIsDrawnAt) {
    for (const std::string& name : Assets::List("art", ".svg")) {
        SCOPED_TRACE(name);
        const std::string svg = Assets::Read("art/" + name + ".svg");
        EXPECT_EQ(ArtCache::DeclaredSize(svg), ArtCache::DrawnSize(name, svg));
    }
}

// The width must be the svg tag's own: neither stroke-width nor the width of a rect inside counts,
// while the order of the attributes does not matter. Units, percentages, fractions, zero and a
// quote left open give no size.
TEST(ArtCache, OnlySizesInWholeNumbersAreDeclared) {
    const struct {
        std::string_view svg;
        std::optional<Vec2> size;
    } kCases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="240">)", Vec2(320, 240)},
        {R"(<svg width="320" height="240.5">)", std::nullopt},
        {R"(<svg height="48" viewBox="0 0 4 4" width="64"><rect stroke-width="3"/>)", Vec2(64, 48)},
        {R"(<svg width="10mm" height="10mm">)", std::nullopt},
        {R"(<svg width="100%" height="50">)", std::nullopt},
        {R"(<svg viewBox="0 0 64 64"><rect width="5" height="5"/>)", std::nullopt},
        {R"(<svg width="0" height="8">)", std::nullopt},
        {R"(<svg width="8" height=")", std::nullopt},
        {"no picture at all", std::nullopt},
    };
    for (const auto& each : kCases) EXPECT_EQ(ArtCache::DeclaredSize(each.svg), each.size) << each.svg;
}

TEST(ArtCache, AFrameDrawsOneNewSizeOfAPictureAndLetsTheNearestStandInForOthers) {
    ArtCache art;
    const auto widthAt = [&](const std::string& name, float scale) { return art.Get(name, scale)->width; };
    const int small = widthAt("coin", 0.25f);  // The first size of a picture is always drawn.
    const int large = widthAt("coin", 1);      // So is one more a frame.
    EXPECT_GT(large, small);
    EXPECT_EQ(widthAt("coin", 0.7f), large);  // Stands in for now.
    EXPECT_EQ(widthAt("coin", 0.3f), small);
    EXPECT_GT(widthAt("gift", 1), 4);  // Another picture's first size is not held back.

    // Trim begins the next frame here, so coin may take one new size again and 0.5 gets a picture
    // of its own.
    art.Trim();
    const int between = widthAt("coin", 0.5f);
    EXPECT_LT(small, between);
    EXPECT_LT(between, large);
    EXPECT_EQ(widthAt("coin", 0.25f), small);  // A size held costs nothing.
    EXPECT_EQ(widthAt("coin", 0.7f), large);
}

}  // namespace
}  // namespace skidline::test
