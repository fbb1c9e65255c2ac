/*
 * Finds the game's files on disk: Path picks the root on each call, and the other asset lookups go
 * through it.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/errors.h"

namespace skidline::Assets {

namespace fs = std::filesystem;

const fs::path& ProgramFolder() {
    // Linux only: /proc/self/exe links to the running binary, so the working directory plays no
    // part.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path Path(std::string_view name) {
    const char* chosen = std::getenv("SKIDLINE_ASSETS");
    return (chosen ? fs::path(chosen) : ProgramFolder() / "assets") / name;
}

bool Exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(Path(name), error);
}

std::string Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    // Opening a folder can succeed on Linux, so Exists also insists on a regular file.
    if (!file || !Exists(name)) throw FatalError("cannot read the asset " + Path(name).string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::error_code error;
    const fs::directory_iterator entries(Path(folder), error);
    if (error) throw FatalError("cannot read the asset folder " + Path(folder).string());

    std::vector<std::string> names;
    for (const auto& entry : entries) {
        // The extension includes the dot: with ".json", "car.json" is listed as "car".
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    }
    // Directory entries come in no set order.
    std::ranges::sort(names);
    return names;
}

}  // namespace skidline::Assets
