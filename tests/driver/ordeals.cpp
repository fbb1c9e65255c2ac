/*
 * Puts the game through random play, damaged files and long runs of races, and counts what goes
 * wrong. Rough play rolls one action after another and watches the balances; the mutation run
 * spoils copies of a real save and preferences and starts a game on each set; the memory run races
 * in a single game and samples its resident size. All of them rely on `FindWayToRace`, which taps
 * through whatever is open until a race is running, as the proof that the game can still be
 * played. The dice are seeded from the arguments, so a printed seed names the run to repeat.
 */
#include "driver/ordeals.h"

#include <array>
#include <climits>
#include <fstream>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/record/saving_system.h"
#include "driver/data_folder.h"
#include "driver/dice.h"
#include "driver/game.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "race/race_controller.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Binary, so that the file holds exactly these bytes and can be compared with the text later.
void Put(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The braces fix the order of the rolls, x before y, so that a seed gives the same pixel
// everywhere.
Vec2 RollPixel(Dice& dice) {
    const Vec2 size = Screen::Current().Size();
    return {RollFloat(dice, 0, size.x), RollFloat(dice, 0, size.y)};
}

// The controller alone is not enough: the pause button must also be within reach, which it is not
// while something covers it.
bool Racing(const Game& game) {
    const auto* race = Find<RaceController>();
    return race && race->initialized && !Scenes::Current().IsLoading() && game.CanTap("Pause");
}

// Without a hub there are no balances to judge, which counts as sound.
bool BalancesAreSound() {
    const DataController* hub = DataController::instance;
    return !hub || (hub->savingsData.money >= 0 && hub->savingsData.diamonds >= 0);
}

/// One random thing a player could do, and some time after it.
void Act(Game& game, Dice& dice, RoughPlay& play) {
    constexpr std::array kKeys{Key::Up, Key::Down,  Key::Left,   Key::Right,  Key::W,
                               Key::A,  Key::S,     Key::D,      Key::E,      Key::P,
                               Key::R,  Key::Space, Key::Return, Key::Escape, Key::Backspace};
    // Of 1000 rolls, 450 tap, 100 drag, 200 use a key, 50 take the focus away, 50 move the clock,
    // 5 restart and 5 type; the remaining 140 only wait.
    const int kind = Roll(dice, 0, 999);
    if (kind < 450) {
        const std::vector<SceneObject*> controls = game.Tappable();
        // Three times in four a control is tapped; otherwise, or when there is none, any pixel.
        if (!controls.empty() && Roll(dice, 0, 3) > 0) {
            const SceneObject& control = *controls.at(Roll(dice, 0, static_cast<int>(controls.size()) - 1));
            game.TapAt(ScreenRectOf(control).Center());
        } else {
            game.TapAt(RollPixel(dice));
        }
    } else if (kind < 550) {
        game.Drag(RollPixel(dice), RollPixel(dice), Roll(dice, 1, 20));
    } else if (kind < 750) {
        const Key key = kKeys.at(Roll(dice, 0, kKeys.size() - 1));
        if (Roll(dice, 0, 2) == 0) {
            game.Hold(key);
            game.Wait(RollFloat(dice, 0, 2));
            game.Release(key);
        } else {
            game.Press(key);
        }
    } else if (kind < 800) {
        game.SetFocus(false);
        game.Step(Roll(dice, 0, 5));
        game.SetFocus(true);
    } else if (kind < 850) {
        // Mostly forward, as time goes; sometimes back, as when a player sets the phone's clock.
        const auto minutes = std::chrono::minutes(Roll(dice, -3 * 24 * 60, 10 * 24 * 60));
        // From -4320 to 14400 minutes, three days back to ten ahead, so nearly one move in four
        // goes back.
        game.MoveClock(std::chrono::duration_cast<Ticks>(minutes));
    } else if (kind < 855) {
        ++play.restarts;
        game.Restart();
    } else if (kind < 860) {
        // The second text holds a byte that never occurs in UTF-8, and a line break.
        game.Type(Roll(dice, 0, 1) ? "12.5" : "x\xff\n");
    }
    // One wait in ten may last up to 5 s, the others up to 0.4 s.
    game.Wait(RollFloat(dice, 0, Roll(dice, 0, 9) == 0 ? 5.0f : 0.4f));
}

}  // namespace

// Each turn looks for a running race, then for a race button, then for the first way on that can
// be tapped, and presses Escape if there is none. Once a race button was tapped no further turn
// follows: the answer is whether that race got going.
bool FindWayToRace(Game& game) {
    constexpr std::array kWaysOn{"Take money", "Take blueprints", "Take car", "Lose part", "Leave bonus race",
                                 "Close ad",   "Collect",         "Continue", "Play"};
    game.WaitForScene();
    for (int turn = 0; turn < 16; ++turn) {
        if (Racing(game)) return true;
        for (const char* race : {"Race", "Bonus race"}) {
            if (!game.CanTap(race)) continue;
            game.Tap(race);
            game.WaitForScene();
            game.WaitUntil([&] { return Racing(game); }, 5);
            return Racing(game);
        }
        const auto* way = std::ranges::find_if(kWaysOn, [&](const char* name) { return game.CanTap(name); });
        if (way == kWaysOn.end()) {
            game.Press(Key::Escape);
        } else {
            game.Tap(*way);
        }
        game.Wait(0.7f);
        game.WaitForScene();
    }
    // The tap of the last turn may have led into a race, so it is checked once more.
    return Racing(game);
}

RoughPlay PlayRoughly(std::uint64_t seed, int actions) {
    RoughPlay play;
    Dice dice(seed);
    // Odd seeds play in portrait, even ones in landscape. The daily gifts stay on, so that their
    // panel gets its share of the taps.
    Game game = Game::InMeta({.portrait = seed % 2 == 1, .seed = seed, .dailyGifts = true});
    game.AllowError("Filure reason UserCancelled");  // The test store's sheet closed by a random tap.
    std::string scene = game.SceneName();
    for (; play.actions < actions; ++play.actions) {
        Act(game, dice, play);
        // Names are compared after a whole action, so passing through several scenes counts once,
        // and coming back to the same one not at all.
        if (game.SceneName() != scene) {
            scene = game.SceneName();
            ++play.scenes;
            play.races += Find<RaceController>() != nullptr;
        }
        if (BalancesAreSound()) continue;
        // Every action that ends with a negative balance is counted, but only the first is
        // printed.
        if (play.negativeBalances++ == 0)
            fmt::print(stderr, "seed {}: money {} and diamonds {} after action {}\n", seed,
                       game.Record().money, game.Record().diamonds, play.actions);
    }
    game.Release(Key::Up);
    if (!FindWayToRace(game)) {
        play.strandings = 1;
        fmt::print(stderr, "seed {}: no way back to a race from {}\n", seed, game.SceneName());
    }
    return play;
}

}  // namespace skidline::test

namespace skidline::test {
namespace {

std::vector<Json::json_pointer> NodesOf(const Json& json,
                                        const Json::json_pointer& at = Json::json_pointer()) {
    // The value itself comes first, so the list is never empty: `{"a":[1]}` gives the root, `/a`
    // and `/a/0`.
    std::vector<Json::json_pointer> nodes{at};
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            const auto inner = NodesOf(value, at / key);
            nodes.insert(nodes.end(), inner.begin(), inner.end());
        }
    } else if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) {
            const auto inner = NodesOf(json[i], at / i);
            nodes.insert(nodes.end(), inner.begin(), inner.end());
        }
    }
    return nodes;
}

// Several numbers lie just past a limit: 2147483648 and -2147483649 are one step outside a 32-bit
// `int`, the largest unsigned value does not fit a signed 64-bit one, 1e300 is too large for a
// `float`, and 1e-320 is subnormal even as a `double`.
Json RollValue(Dice& dice) {
    switch (Roll(dice, 0, 14)) {
        case 0: return "text";
        case 1: return Json::array({1, "2"});
        case 2: return Json::object({{"a", nullptr}});
        case 3: return nullptr;
        case 4: return Roll(dice, 0, 1) == 1;
        case 5: return -7;
        case 6: return 1.5;
        case 7: return 1e300;
        case 8: return -1e300;
        case 9: return std::numeric_limits<std::uint64_t>::max();
        case 10: return std::numeric_limits<std::int64_t>::min();
        case 11: return 2147483648LL;
        case 12: return -2147483649LL;
        case 13: return 1e-320;
        default: return "";
    }
}

/// One change of the kind that a crash, a full disk, an editor or an older build leaves. Describes it.
std::string Mutate(std::string& text, Dice& dice) {
    // Kinds 0 to 2 work on the bytes. The others need text that parses: 3 and 4 set a value, 5
    // removes one, 6 and 7 add a key.
    const int kind = Roll(dice, 0, 7);
    if (kind == 0 || text.empty()) {
        // At most one byte less than the size, so something is always cut. An empty text stays
        // empty and goes no further, as the kinds below need a byte to pick.
        const size_t length = Roll(dice, 0, std::max<int>(static_cast<int>(text.size()) - 1, 0));
        text.resize(length);
        return fmt::format("cut to {} bytes", length);
    }
    if (kind == 1) {
        const int flips = Roll(dice, 1, 8);
        // Two flips may hit the same bit and undo each other.
        for (int i = 0; i < flips; ++i)
            text.at(Roll(dice, 0, static_cast<int>(text.size()) - 1)) ^=
                static_cast<char>(1 << Roll(dice, 0, 7));
        return fmt::format("{} bits flipped", flips);
    }
    if (kind == 2) {
        constexpr std::array kWholes{"", "null", "[]", "{}", "\"text\"", "42", "\xef\xbb\xbf{}", "{\"\":{}}"};
        const std::string whole = kWholes.at(Roll(dice, 0, kWholes.size() - 1));
        text = Roll(dice, 0, 1) ? whole : text + whole;
        return "replaced or extended by " + Json(whole).dump();
    }
    // With exceptions off, text that an earlier change has broken comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return "left as it was";
    const std::vector<Json::json_pointer> nodes = NodesOf(json, Json::json_pointer());
    const Json::json_pointer& node = nodes.at(Roll(dice, 0, static_cast<int>(nodes.size()) - 1));
    std::string change;
    if (kind <= 4) {
        json[node] = RollValue(dice);
        change = fmt::format("{} set to {}", node.to_string(), json[node].dump());
    } else if (kind == 5 && !node.empty()) {
        // An object erases by key and an array by position: for `/a/2` in an array, the parent is
        // `/a` and the element is `begin() + 2`.
        json[node.parent_pointer()].erase(json[node.parent_pointer()].is_object()
                                              ? json[node.parent_pointer()].find(node.back())
                                              : json[node.parent_pointer()].begin() + std::stol(node.back()));
        change = node.to_string() + " removed";
    } else {
        // Only an object can take a key, so this climbs to the nearest one: from `/list/3`, a
        // number in an array, to the root. An earlier change may have left a root that is no
        // object.
        Json::json_pointer holder = node;
        while (!holder.empty() && !json[holder].is_object()) holder = holder.parent_pointer();
        if (!json[holder].is_object()) return "left as it was";
        json[holder]["unknownKey"] = RollValue(dice);
        change = holder.to_string() + "/unknownKey added";
    }
    text = json.dump();
    return change;
}

/// Whether the game may take the file as it is, so that replacing it loses nothing unreadable.
bool Readable(std::string_view name, const std::string& text) {
    // An empty file holds nothing that could be lost.
    if (text.empty()) return true;
    if (name == kSaveName) return FromJson<SavingsForSDKs>(text).has_value();
    const Json json = Json::parse(text, nullptr, false);
    return json.is_object() && std::ranges::all_of(json, [](const Json& value) {
               // Unsigned values come first because `is_number_integer` holds for them too: the
               // largest one, read as signed, would turn into -1 and pass.
               if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
               if (value.is_number_integer()) return std::in_range<int>(value.get<std::int64_t>());
               if (value.is_number())
                   return std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
               return value.is_string();
           });
}

/// The damaged copies of a file in the folder.
std::vector<std::string> CopiesOf(const fs::path& folder, std::string_view name) {
    std::vector<std::string> copies;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with(std::string(name) + ".damaged-"))
            copies.push_back(Contents(file.path()).value_or(""));
    }
    return copies;
}

long ResidentBytes() {
    malloc_trim(0);  // So that freed memory that the allocator still holds does not count.
    std::ifstream statm("/proc/self/statm");
    long size = 0, pages = 0;
    // The second number is the resident size in pages: 25600 pages of 4096 bytes make 104857600
    // bytes.
    statm >> size >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

}  // namespace

Mutations StartOnMutatedFiles(std::uint64_t seed, int count) {
    std::string save, preferences;
    {
        // The block ends this game before the first damaged start, so that no two games are alive
        // at once.
        Game original = Game::InMeta({.seed = seed});
        original.Wait(2);
        original.SetFocus(false);
        SavingSystem::WaitUntilSaved();
        save = Contents(original.SaveFile()).value();
        preferences = Contents(original.DataFolder() / kPreferencesName).value();
    }
    Mutations result;
    for (int i = 0; i < count; ++i) {
        // Every mutation has dice of its own, so it does not depend on those before it: seed 2 and
        // mutation 7 give 2000013.
        Dice dice(seed * 1'000'003 + static_cast<std::uint64_t>(i));
        // Fresh copies each time, so that damage does not pile up from one start to the next.
        std::array files{std::pair{kSaveName, save}, std::pair{kPreferencesName, preferences}};
        // 0 damages the save, 1 the preferences, 2 both.
        const int which = Roll(dice, 0, 2);
        std::string changes;
        for (size_t f = 0; f < files.size(); ++f) {
            if (which != 2 && static_cast<size_t>(which) != f) continue;
            for (int times = Roll(dice, 1, 3); times > 0; --times)
                changes += fmt::format("{}{}: {}", changes.empty() ? "" : "; ", files[f].first,
                                       Mutate(files[f].second, dice));
        }
        const std::string where = fmt::format("seed {}, mutation {} ({})", seed, i, changes);
        SCOPED_TRACE(where);

        const fs::path folder = MakeFolder();
        for (const auto& [name, text] : files) Put(folder / name, text);
        // A `shared_ptr` runs its deleter even for a null pointer. Declared before the game, it is
        // destroyed after it, so the folder goes only once the game has ended, also when something
        // throws.
        const std::shared_ptr<void> removal(nullptr, [&](void*) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        // Without an `edit`, as that would load and save the record before the start that is on
        // trial.
        Game game({.seed = seed + i, .dataFolder = folder});
        game.AllowError("cannot be used and was kept as");
        game.AllowError("Ignoring the preference");  // One value of a readable file is damaged.
        game.Play();
        ++result.starts;
        if (!FindWayToRace(game)) {
            ++result.unplayable;
            fmt::print(stderr, "{}: no way to a race from {}\n", where, game.SceneName());
        }
        game.SetFocus(false);
        size_t setAside = 0;
        for (const auto& [name, text] : files) {
            const std::vector<std::string> copies = CopiesOf(game.DataFolder(), name);
            setAside += copies.size();
            // Nothing is lost if the file is unchanged, if a copy holds exactly its text, or if
            // the game could read it.
            if (Contents(game.DataFolder() / name) == text || std::ranges::count(copies, text) > 0 ||
                Readable(name, text))
                continue;
            ++result.lost;
            fmt::print(stderr, "{}: the unreadable {} was replaced without a copy\n", where, name);
        }
        result.setAside += static_cast<int>(setAside);

        // What the game wrote itself it must read back whole.
        game.Restart();
        size_t setAsideAgain = 0;
        for (const auto& [name, text] : files) setAsideAgain += CopiesOf(game.DataFolder(), name).size();
        // One more copy than before means that the game set aside a file it had written itself.
        if (setAsideAgain != setAside || !FindWayToRace(game)) {
            ++result.unreadableRewrites;
            fmt::print(stderr, "{}: the next start could not use what the game had written\n", where);
        }
    }
    return result;
}

RaceMemory RaceRepeatedly(int early, int races, bool verbose) {
    RaceMemory memory;
    Game game = Game::InMeta({.seed = 5});
    while (memory.races < races) {
        if (!FindWayToRace(game)) throw std::runtime_error("No way to a race from " + game.SceneName());
        if (verbose)
            fmt::print(stderr, "race {}: {} heap {:.1f} MB\n", memory.races + 1, game.SceneName(),
                       mallinfo2().uordblks / 1e6);
        game.Hold(Key::Up);
        game.Wait(6);
        game.Release(Key::Up);
        // The places go round from 1 to 4, so that every kind of result screen for them comes up:
        // the fifth race is won again.
        game.FinishRace(1 + memory.races % 4);
        game.LeaveResults();
        // Taken after the results are left, so that each sample is from the same point of the
        // cycle.
        const long resident = ResidentBytes();
        if (static_cast<size_t>(memory.races) < memory.byRace.size())
            memory.byRace.at(memory.races) = resident;
        // With `early` at 3 this is the sample after the third race; a number that is never
        // reached leaves the field as it was.
        if (++memory.races == early) memory.early = resident;
    }
    memory.late = ResidentBytes();
    return memory;
}

}  // namespace skidline::test
