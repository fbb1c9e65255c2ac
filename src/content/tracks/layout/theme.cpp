/*
 * Builds a Theme from a JSON file in the themes folder, with one reader for each section. A reader
 * first names the keys its object may hold, then converts the values; optional ones fall back to a
 * default. Names of models and props are looked up while loading, so a wrong one is reported at
 * its own entry through Fail rather than when the track is built.
 */
#include "content/tracks/layout/theme.h"

#include <fmt/core.h>

#include "content/tracks/objects/props.h"
#include "content/tracks/scenery.h"
#include "engine/base/json_asset.h"

namespace skidline {
namespace {

// For lists that must not be empty, such as the colours of a stripe pattern or the points of a
// rail's profile.
std::vector<JsonAsset> AtLeastOne(const JsonAsset& list) {
    std::vector<JsonAsset> items = list.Items();
    if (items.empty()) list.Fail("expected at least one item");
    return items;
}

Theme::Stripes ReadStripes(const JsonAsset& json) {
    Theme::Stripes stripes;
    for (const JsonAsset& color : AtLeastOne(json)) stripes.colors.push_back(color.As<Color>());
    return stripes;
}

std::string ReadModelName(const JsonAsset& json) {
    std::string name = json.As<std::string>();
    if (!IsSceneryModel(name)) json.Fail(fmt::format("no scenery model is called \"{}\"", name));
    return name;
}

Theme::Sky ReadSky(const JsonAsset& json) {
    json.AllowOnly({"zenith", "horizon", "sunlight", "skyLight", "groundLight", "sun", "fog", "clouds"});
    // The values are matched to the fields of Theme::Sky by position, so their order must follow
    // the struct. Two swapped colours would still compile.
    return {json["zenith"].As<Color>(),      json["horizon"].As<Color>(),
            json["sunlight"].As<Color>(),    json["skyLight"].As<Color>(),
            json["groundLight"].As<Color>(), Normalized(json["sun"].As<Vec3>()),
            json["fog"].As<Vec2>(),          json.Get("clouds", 0)};
}

Theme::Road ReadRoad(const JsonAsset& json) {
    json.AllowOnly({"surface", "kerb", "verge", "edgeLine", "centerLine"});
    return {ReadStripes(json["surface"]), ReadStripes(json["kerb"]), ReadStripes(json["verge"]),
            json["edgeLine"].As<Color>(), json["centerLine"].As<Color>()};
}

Theme::Barrier ReadBarrier(const JsonAsset& json) {
    json.AllowOnly({"rails", "post"});
    Theme::Barrier barrier;
    for (const JsonAsset& entry : AtLeastOne(json["rails"])) {
        entry.AllowOnly({"profile", "colors"});
        Theme::Rail rail{.colors = ReadStripes(entry["colors"])};
        for (const JsonAsset& point : AtLeastOne(entry["profile"])) rail.profile.push_back(point.As<Vec2>());
        barrier.rails.push_back(std::move(rail));
    }
    // A barrier without a post keeps the field's default value.
    if (json.Has("post")) barrier.post = ReadModelName(json["post"]);
    return barrier;
}

Theme::Land ReadLand(const JsonAsset& json) {
    json.AllowOnly({"ground", "cliff", "rim", "peak", "peakHeight", "patchSize", "hillHeight", "hillSize",
                    "bank", "terrace", "rimHeight", "water"});
    Theme::Land land{ReadStripes(json["ground"]), ReadStripes(json["cliff"]), json["rim"].As<Color>(),
                     json.Get("peak", kWhite)};
    // Each field is passed as its own fallback, so the defaults stay with Theme::Land and are not
    // repeated here.
    land.peakHeight = json.Get("peakHeight", land.peakHeight);
    land.patchSize = json.Get("patchSize", land.patchSize);
    land.hillHeight = json.Get("hillHeight", land.hillHeight);
    land.hillSize = json.Get("hillSize", land.hillSize);
    land.bank = json.Get("bank", land.bank);
    land.terrace = json.Get("terrace", land.terrace);
    land.rimHeight = json.Get("rimHeight", land.rimHeight);
    // Checks the smallest of the three, after the defaults have been applied: 40, 0 and 10 give 0
    // and fail. The heights and the terrace are not limited and may be 0.
    if (std::min({land.patchSize, land.hillSize, land.bank}) <= 0) {
        json.Fail("patchSize, hillSize and bank must be above 0");
    }
    if (json.Has("water")) {
        const JsonAsset water = json["water"];
        // A nested object needs its own list of keys; the one above covers only the names at its
        // level.
        water.AllowOnly({"level", "color", "shore"});
        land.water = {water["level"].As<float>(), water["color"].As<Color>(), water["shore"].As<Color>()};
    }
    return land;
}

Theme::Scatter ReadScatter(const JsonAsset& json) {
    json.AllowOnly({"models", "density", "clump", "gap", "scale", "facesRoad", "floats"});
    // Density, gap and models have no fallback here, while the other keys do. Designated
    // initializers must keep the order in which the struct declares its fields.
    Theme::Scatter scatter{.density = json["density"].As<float>(),
                           .clump = json.Get("clump", 1),
                           .gap = json["gap"].As<Vec2>(),
                           .scale = json.Get("scale", Vec2(1)),
                           .facesRoad = json.Get("facesRoad", false),
                           .floats = json.Get("floats", false)};
    for (const JsonAsset& model : AtLeastOne(json["models"])) scatter.models.push_back(ReadModelName(model));
    return scatter;
}

}  // namespace

Theme Theme::Load(std::string_view name) {
    const JsonAsset json = JsonAsset::Load(fmt::format("themes/{}.json", name));
    json.AllowOnly({"sky", "road", "barrier", "land", "scatter", "bonusProps"});
    Theme theme{ReadSky(json["sky"]), ReadRoad(json["road"]), ReadBarrier(json["barrier"]),
                ReadLand(json["land"])};
    // An empty scatter list is accepted and leaves the land bare of it, whereas bonusProps needs
    // at least one entry.
    for (const JsonAsset& entry : json.Items("scatter")) theme.scatter.push_back(ReadScatter(entry));
    for (const JsonAsset& prop : AtLeastOne(json["bonusProps"])) {
        theme.bonusProps.push_back(prop.As<std::string>());
        // The theme keeps only the name; the template is looked up just to prove that it exists,
        // so the prop templates must be available when a theme is loaded.
        if (!PropTemplate(theme.bonusProps.back())) prop.Fail("no such prop");
    }
    return theme;
}

}  // namespace skidline
