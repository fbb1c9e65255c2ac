/*
 * Parses locale files into sorted tables and looks captions up in the current language's one.
 * `LoadLanguage` only drops the old table and raises the event; the next `Text` call reads the
 * file, so a malformed one throws there.
 */
#include "engine/locale/localization.h"

#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string WithLineBreaks(std::string_view text) {
    std::string result(Trimmed(text));
    // Erasing the backslash moves the `n` into its place, and the line break then overwrites it.
    for (size_t at = 0; (at = result.find("\\n", at)) != std::string::npos;) result.erase(at, 1)[at] = '\n';
    return result;
}

}  // namespace

LocaleTable ParseLocale(std::string_view contents, std::string_view fileName,
                        std::vector<std::string>* repeatedKeys) {
    constexpr std::string_view kSeparator = " = ";
    LocaleTable table;
    for (size_t start = 0, number = 1; start < contents.size(); ++number) {
        // A last line without a newline ends at the text's size; `start` then lands beyond it and
        // the loop stops.
        const size_t end = std::min(contents.find('\n', start), contents.size());
        const std::string_view line = Trimmed(contents.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.starts_with('#')) continue;

        // The first separator splits, so `A = B = C` gives the key `A` and the text `B = C`. As
        // the line is already trimmed, a key with an empty text has lost the separator's last
        // space and is refused.
        const size_t split = line.find(kSeparator);
        if (split == std::string_view::npos) {
            throw FatalError(fmt::format("{}: line {}: expected \"Key = text\"", fileName, number));
        }
        const auto [entry, isNew] = table.try_emplace(WithLineBreaks(line.substr(0, split)),
                                                      WithLineBreaks(line.substr(split + kSeparator.size())));
        if (!isNew && repeatedKeys) repeatedKeys->push_back(entry->first);
    }
    return table;
}

Localization& Localization::Current() {
    return World::Current().Local<Localization>();
}

void Localization::LoadLanguage(int index) {
    if (index < 0 || index >= std::ssize(kLanguages)) {
        Log::Error("There is no language {}", index);
        return;
    }
    languageIndex = index;
    // Dropped before the event, so that listeners asking for texts already get the new language.
    table.reset();
    languageChanged.Raise();
}

std::string Localization::Text(std::string_view key) const {
    if (const auto entry = Table().find(key); entry != Table().end()) return entry->second;
    Log::Error("locale/{}.txt has no line for \"{}\"", kLanguages[languageIndex], key);
    return std::string(key);
}

const LocaleTable& Localization::Table() const {
    if (!table) {
        const std::string file = fmt::format("locale/{}.txt", kLanguages[languageIndex]);
        // Assigned only once parsing succeeds: after a throw the table is still empty, and the
        // next call tries again.
        table = ParseLocale(Assets::Read(file), file);
    }
    return *table;
}

}  // namespace skidline
