/*
 * Makes scratch folders for the tests and reads back what a game left in them.
 */
#include "driver/data_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace skidline::test {

namespace fs = std::filesystem;

fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "skidline-XXXXXX").string();
    // Fills in the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    return pattern;
}

std::optional<std::string> Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // An empty file opens, and so gives an empty string instead.
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

int DamagedCopies(const fs::path& folder) {
    int copies = 0;
    // Entries of subfolders are not counted.
    for (const auto& file : fs::directory_iterator(folder))
        copies += file.path().filename().string().find(".damaged-") != std::string::npos;
    return copies;
}

}  // namespace skidline::test
