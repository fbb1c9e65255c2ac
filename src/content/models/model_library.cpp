/*
 * Turns the text of a model file into meshes, parts and named points, and caches the results. A
 * name and a set of colours make the cache key; on a miss the file is parsed once and an Assembly
 * runs its colour lines, then the model's statements in order. A `use` statement runs a nested
 * Assembly, whose merged mesh becomes one shape of the outer model. There are two caches: one owns
 * its models until a sweep, the other only watches models that callers own.
 */
#include "content/models/model_library.h"

#include <algorithm>
#include <deque>
#include <optional>

#include <fmt/core.h>

#include "content/models/model_file.h"
#include "content/models/model_shapes.h"
#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/render/mesh_builder.h"

namespace skidline {
namespace {

// Depth is what catches a circle. The model asked for has depth 0, so twelve nested uses still
// build and a `use` inside the twelfth fails.
constexpr int kDeepestUse = 12;

std::string AssetName(std::string_view file) {
    return fmt::format("models/{}.txt", file);
}

// Files and models never change, so they are kept for the process and not for one world.
const ModelFile& FileNamed(std::string_view name) {
    // Map nodes stay put when others are added, so the references and pointers that a build keeps
    // into a file stay valid.
    static std::map<std::string, ModelFile, std::less<>> files;
    if (const auto known = files.find(name); known != files.end()) return known->second;
    return files.emplace(name, ModelFile::Parse(Assets::Read(AssetName(name)), std::string(name)))
        .first->second;
}

struct Source {
    const ModelFile* file = nullptr;
    const ModelFile::Entry* entry = nullptr;
};

/// A name without a file is looked for in `home`.
Source Locate(std::string_view name, const ModelFile* home = nullptr) {
    if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
        const std::string_view file = name.substr(0, colon);
        // "trees:Pine" splits into file "trees" and model "Pine". A file that does not exist
        // leaves `home` null and so the entry null, which is what callers test.
        home = Assets::Exists(AssetName(file)) ? &FileNamed(file) : nullptr;
        name.remove_prefix(colon + 1);
    }
    return {home, home ? home->Find(name) : nullptr};
}

/// Runs the statements of one model.
class Assembly {
public:
    Assembly(Source from, const ModelColors& chosen, int useDepth)
        : source(from), overrides(chosen), colors(chosen), depth(useDepth) {}

    // Can run only once per Assembly, because it ends by moving the model out. Colours come first,
    // so a statement may use any colour of its file.
    Model Build() {
        model.name = source.file->name + ":" + source.entry->name;
        for (const ModelLine& line : source.file->colors) {
            line.command == "palette" ? TakePalette(line) : DefineColor(line);
        }
        for (const ModelLine& line : source.entry->lines) Run(line);

        MeshBuilder whole;
        for (Part& part : parts) {
            const Mesh mesh = part.shapes.Take();
            // The mesh goes unshifted into the whole, then back into its builder shifted by
            // -pivot, so adding the pivot returns a group to its place.
            const Vec3 pivot = part.pivot.value_or(mesh.bounds.center);
            whole.Append(mesh);
            part.shapes.Append(mesh, ComposeMatrix(-pivot));
            model.groups.push_back({part.name, pivot, part.shapes.Build()});
        }
        model.mesh = whole.Build();
        return std::move(model);
    }

private:
    struct Part {
        std::string name;
        std::optional<Vec3> pivot;
        MeshBuilder shapes;
    };

    void Run(const ModelLine& line) {
        if (line.command == "color") return DefineColor(line);
        if (line.command == "use") return Use(line);
        if (line.command == "point") return AddPoints(line);
        if (line.command != "group") return Place(line, BuildShape(line, colors));
        line.AllowOnly("at apart");
        // Only the pointer is kept. The part is begun by the first shape that follows, so a group
        // without shapes leaves none.
        group = &line;
    }

    void TakePalette(const ModelLine& line) {
        if (!Assets::Exists(AssetName(line.subject)))
            line.Fail(fmt::format("unknown file '{}'", line.subject));
        for (const ModelLine& each : FileNamed(line.subject).colors) {
            // Palette lines of that file are skipped, so palettes do not chain and cannot loop.
            if (each.command == "color") DefineColor(each);
        }
    }

    void DefineColor(const ModelLine& line) {
        line.AllowOnly("");
        const auto words = line.Words("");
        if (words.size() != 1) line.Fail("expected a name and a colour");
        // An overridden name keeps the caller's colour, and later colours made from it follow:
        // `leaf*0.8` then shades the new `leaf`. The right side is worked out first, so a name may
        // be redefined from its own earlier value.
        if (!overrides.contains(line.subject)) colors[line.subject] = ResolveColor(line, words[0], colors);
    }

    void Use(const ModelLine& line) {
        line.AllowOnly(fmt::format("with {}", kPlacementOptions));
        const Source used = Locate(line.subject, source.file);
        if (!used.entry) line.Fail(fmt::format("unknown model '{}'", line.subject));
        if (depth == kDeepestUse) line.Fail("models use each other in a circle");

        const auto words = line.Words("with");
        if (words.size() % 2 != 0) line.Fail("'with' takes pairs of a name and a colour");
        // Starts from the overrides and not from `colors`, so colours that this file defines do
        // not leak into the used model.
        ModelColors chosen = overrides;
        for (size_t i = 0; i < words.size(); i += 2)
            chosen[words[i]] = ResolveColor(line, words[i + 1], colors);
        // Only the merged mesh is taken; the groups and points of the used model do not come
        // along.
        Place(line, *Assembly(used, chosen, depth + 1).Build().mesh);
    }

    void AddPoints(const ModelLine& line) {
        line.AllowOnly(kPlacementOptions);
        for (const Mat4& pose : Placements(line, 0)) {
            // The matrix columns are the turned and scaled axes, so their lengths are the scale.
            // Lengths have no sign: a point at x 2 mirrored to x -2 still has scale 1.
            const Vec3 x(pose[0]), y(pose[1]), z(pose[2]);
            const Vec3 scale(glm::length(x), glm::length(y), glm::length(z));
            model.points.push_back({line.subject, Vec3(pose[3]), LookRotation(z, y), scale});
        }
    }

    void Place(const ModelLine& line, const Mesh& shape) {
        for (const Mat4& pose : Placements(line, shape.bounds.Min().y))
            CurrentPart().shapes.Append(shape, pose);
    }

    Part& CurrentPart() {
        const std::string name = group ? group->subject : "main";
        const auto begun = std::ranges::find(parts, name, &Part::name);
        // With `apart` each copy of each shape begins its own part, so `repeat 3` gives three
        // groups of one name. Otherwise a repeated group name adds to the first part so named.
        if (begun != parts.end() && !(group && group->Has("apart"))) return *begun;
        Part& part = parts.emplace_back(Part{name});
        if (group && group->Has("at")) part.pivot = group->Triple("at", {});
        return part;
    }

    Source source;
    const ModelColors& overrides;
    ModelColors colors;
    int depth;
    const ModelLine* group = nullptr;
    std::deque<Part> parts;
    Model model;
};

}  // namespace

const Model::Group* Model::FindGroup(std::string_view groupName) const {
    const auto found = std::ranges::find(groups, groupName, &Group::name);
    return found == groups.end() ? nullptr : &*found;
}

std::vector<Model::Point> Model::PointsNamed(std::string_view pointName) const {
    std::vector<Point> named = points;
    std::erase_if(named, [&](const Point& point) { return point.name != pointName; });
    return named;
}

const Model::Point& Model::RequirePoint(std::string_view pointName) const {
    const auto found = std::ranges::find(points, pointName, &Point::name);
    if (found == points.end()) throw FatalError(fmt::format("model {}: no point '{}'", name, pointName));
    return *found;
}

namespace {

std::string KeyOf(std::string_view name, const ModelColors& colors) {
    std::string key(name);
    // The map is sorted, so equal sets of colours give equal keys in whatever order they were
    // filled.
    for (const auto& [colorName, c] : colors)
        key += fmt::format(" {} {} {} {} {}", colorName, c.r, c.g, c.b, c.a);
    return key;
}

Model Build(std::string_view name, const ModelColors& colors) {
    const Source source = Locate(name);
    if (!source.entry)
        throw FatalError(fmt::format("models/: unknown model '{}' (expected file:Name)", name));
    return Assembly(source, colors, 0).Build();
}

/// Models by name and colours, until no scene uses them.
std::map<std::string, Model>& Built() {
    static std::map<std::string, Model> models;
    return models;
}

/// Whether only the library holds its meshes.
bool IsUnused(const Model& model) {
    // A count of one is the library's own pointer. A scene may hold a group's mesh without the
    // whole, so all are asked; a bare reference to the model does not count.
    const auto unheld = [](const SharedMesh& mesh) { return !mesh || mesh.use_count() == 1; };
    return unheld(model.mesh) &&
           std::ranges::all_of(model.groups, [&](const Model::Group& group) { return unheld(group.mesh); });
}

}  // namespace

void ModelLibrary::ForgetUnused() {
    std::erase_if(Built(), [](const auto& entry) { return IsUnused(entry.second); });
}

const Model& ModelLibrary::Load(std::string_view name, const ModelColors& colors) {
    std::map<std::string, Model>& models = Built();
    std::string key = KeyOf(name, colors);
    if (const auto known = models.find(key); known != models.end()) return known->second;
    return models.emplace(std::move(key), Build(name, colors)).first->second;
}

std::shared_ptr<const Model> ModelLibrary::LoadShared(std::string_view name, const ModelColors& colors) {
    static std::map<std::string, std::weak_ptr<const Model>> held;
    std::weak_ptr<const Model>& entry = held[KeyOf(name, colors)];
    if (auto model = entry.lock()) return model;
    auto model = std::make_shared<const Model>(Build(name, colors));
    entry = model;
    // Runs after the new model is stored; before that, its own entry would count as expired and be
    // erased.
    std::erase_if(held, [](const auto& other) { return other.second.expired(); });
    return model;
}

std::vector<std::string> ModelLibrary::List(std::string_view file) {
    std::vector<std::string> names;
    for (const auto& entry : FileNamed(file).models) names.push_back(fmt::format("{}:{}", file, entry.name));
    return names;
}

bool ModelLibrary::Exists(std::string_view name) {
    return Locate(name).entry != nullptr;
}

Model ModelLibrary::Parse(std::string_view text, const ModelColors& colors) {
    const ModelFile file = ModelFile::Parse(text, "text");
    if (file.models.empty()) throw FatalError("models/text.txt: holds no model");
    return Assembly({&file, &file.models.front()}, colors, 0).Build();
}

}  // namespace skidline
