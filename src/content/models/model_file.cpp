/*
 * Splits the text of a model file into statements and checks their form, without building any
 * geometry. Parse cuts each line into words, ModelLine sorts the words into command, subject and
 * options, and AddLine files the statement under the shared colours, the current model or the last
 * loft. Values stay as text until a reader asks for numbers, so a bad number is reported only
 * then. Errors go through Fail, which throws with the place and command, so parsing stops at the
 * first one.
 */
#include "content/models/model_file.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace skidline {
namespace {

/// Any other word after the subject is a value, so none of these can name a colour there.
constexpr std::string_view kOptions =
    "at on turn scale mirror mirrorz repeat around rough shade size bevel taper lean radius height sides "
    "width "
    "points from to arc bands frame caps twosided with apart fan";
constexpr int kLargestCount = 1000;

// Compares whole words between single spaces, so "mirror" isn't found inside "mirrorz". An empty
// list matches nothing.
bool IsAmong(std::string_view word, std::string_view list) {
    while (!list.empty()) {
        // The last word has no space after it; find then gives npos, which is cut down to the
        // remaining length.
        const size_t length = std::min(list.find(' '), list.size());
        if (list.substr(0, length) == word) return true;
        list.remove_prefix(std::min(length + 1, list.size()));
    }
    return false;
}

std::vector<std::string> WordsOf(const std::string& line) {
    // Without a comment, find gives npos and substr keeps the whole line. Commas count as spaces,
    // so "size 1,2,3 // wheel" becomes "size", "1", "2", "3".
    std::string code = line.substr(0, line.find("//"));
    std::ranges::replace(code, ',', ' ');
    std::vector<std::string> words;
    std::istringstream stream(code);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Depends on the order of the file: a statement belongs to the latest model above it, and a
// cross-section to the loft just before it.
void AddLine(ModelFile& file, ModelLine line) {
    if (line.command == "model") {
        if (file.Find(line.subject)) line.Fail("there is a model of this name already");
        file.models.push_back({line.subject, {}});
    } else if (file.models.empty()) {
        if (line.command != "color" && line.command != "palette")
            line.Fail("only colours may stand above the first model");
        file.colors.push_back(std::move(line));
    } else if (auto& lines = file.models.back().lines; line.command == "section" || line.command == "level") {
        if (lines.empty() || lines.back().command != "loft") line.Fail("must follow a loft");
        // Rows go into the loft and not into the model's lines, so the loft stays last and further
        // rows can follow it.
        lines.back().rows.push_back(std::move(line));
    } else {
        lines.push_back(std::move(line));
    }
}

}  // namespace

// Needs at least one word, or at() throws; Parse skips lines without any. Command and place are
// set before the body, because Fail prints both.
ModelLine::ModelLine(std::string where, const std::vector<std::string>& words)
    : command(words.at(0)), place(std::move(where)) {
    if (words.size() < 2) Fail("expected a colour or a name after it");
    subject = words[1];
    for (size_t i = 2; i < words.size(); ++i) {
        if (IsAmong(words[i], kOptions)) {
            if (Has(words[i])) Fail(fmt::format("'{}' is given twice", words[i]));
            options.push_back({words[i], {}});
            continue;
        }
        // This can happen only before the first named option, so there is at most one nameless
        // entry and it comes first. In "color red 0.8 0.1 0.1" it holds the three numbers; it is
        // looked up by an empty name.
        if (options.empty()) options.emplace_back();  // Values straight after the subject have no name.
        options.back().values.push_back(words[i]);
    }
}

const ModelLine::Option* ModelLine::Find(std::string_view option) const {
    const auto found = std::ranges::find(options, option, &Option::name);
    return found == options.end() ? nullptr : &*found;
}

std::vector<std::string> ModelLine::Words(std::string_view option) const {
    return Has(option) ? Find(option)->values : std::vector<std::string>();
}

float ModelLine::ToNumber(std::string_view word) const {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // from_chars stops at the first character it can't use, so "1.5x" is caught by the end check.
    // It also accepts "inf" and "nan", which the last check refuses. A misspelt option lands here
    // too, as it was stored as a value.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        Fail(fmt::format("'{}' is neither a number nor an option", word));
    }
    return number;
}

int ModelLine::ToCount(float number, int least) const {
    // The range is checked before the cast, since converting a float that doesn't fit an int is
    // undefined. With a least of 3, both 2 and 3.5 fail.
    if (number < least || number > kLargestCount || number != std::floor(number)) {
        Fail(fmt::format("expected a whole number from {} to {}", least, kLargestCount));
    }
    return static_cast<int>(number);
}

std::vector<float> ModelLine::Numbers(std::string_view option) const {
    std::vector<float> numbers;
    for (const std::string& word : Words(option)) numbers.push_back(ToNumber(word));
    return numbers;
}

std::vector<float> ModelLine::Numbers(std::string_view option, size_t count) const {
    // A missing option yields no numbers and fails here too, which is why Number can take element
    // 0 without a check.
    std::vector<float> numbers = Numbers(option);
    if (numbers.size() != count) Fail(fmt::format("expected '{}' with {} number(s)", option, count));
    return numbers;
}

float ModelLine::Number(std::string_view option, float fallback) const {
    return Has(option) ? Number(option) : fallback;
}

Vec2 ModelLine::Pair(std::string_view option, Vec2 fallback) const {
    if (!Has(option)) return fallback;
    if (Find(option)->values.size() == 1) return Vec2(Number(option));
    const auto numbers = Numbers(option, 2);
    return {numbers[0], numbers[1]};
}

Vec3 ModelLine::Triple(std::string_view option, Vec3 fallback) const {
    if (!Has(option)) return fallback;
    // "scale 2" means 2 on all three axes. Two numbers are neither one nor three, so they fail
    // below.
    if (Find(option)->values.size() == 1) return Vec3(Number(option));
    const auto numbers = Numbers(option, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<Vec2> ModelLine::Pairs(std::string_view option) const {
    const auto numbers = Numbers(option);
    if (numbers.size() < 4 || numbers.size() % 2 != 0) Fail("expected two or more pairs of numbers");
    std::vector<Vec2> pairs;
    for (size_t i = 0; i < numbers.size(); i += 2) pairs.emplace_back(numbers[i], numbers[i + 1]);
    return pairs;
}

void ModelLine::AllowOnly(std::string_view allowed) const {
    const bool takesBareValues = command == "color" || command == "section" || command == "level";
    for (const Option& option : options) {
        // Bare values are judged by the command and named options by the list, so callers needn't
        // mention bare values.
        if (option.name.empty() ? takesBareValues : IsAmong(option.name, allowed)) continue;
        // A nameless entry is created only when a value is about to go in, so its first value
        // exists.
        Fail(fmt::format("does not take '{}'", option.name.empty() ? option.values[0] : option.name));
    }
}

void ModelLine::Fail(std::string_view complaint) const {
    throw FatalError(fmt::format("{}: {}: {}", place, command, complaint));
}

ModelFile ModelFile::Parse(std::string_view text, std::string fileName) {
    ModelFile file{.name = std::move(fileName)};
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Blank and comment lines count as well, so the number in a complaint matches the line in
        // the file, as in "models/car.txt:12".
        ++number;
        const auto words = WordsOf(line);
        if (!words.empty())
            AddLine(file, ModelLine(fmt::format("models/{}.txt:{}", file.name, number), words));
    }
    return file;
}

const ModelFile::Entry* ModelFile::Find(std::string_view modelName) const {
    // The result points into the vector, so it holds only until a model is added or the file goes
    // away.
    const auto found = std::ranges::find(models, modelName, &Entry::name);
    return found == models.end() ? nullptr : &*found;
}

}  // namespace skidline
