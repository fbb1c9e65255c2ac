/*
 * Names an enum value by using it as a position in a list, so each list must keep the order of its
 * enum's members.
 */
#include "core/enums.h"

#include <algorithm>
#include <initializer_list>

namespace skidline {
namespace {

template <class Enum>
std::string_view Nearest(Enum value, std::initializer_list<std::string_view> names) {
    // 7 as a `Difficulty` gives "VERY_HARD" and -1 gives "EASY". The list must not be empty, or
    // the upper bound would be -1.
    return names.begin()[std::clamp(static_cast<int>(value), 0, static_cast<int>(names.size()) - 1)];
}

}  // namespace

std::string_view NameOf(Difficulty difficulty) {
    return Nearest(difficulty, {"EASY", "NORMAL", "HARD", "VERY_HARD"});
}

std::string_view NameOf(CarPartObjectType type) {
    return Nearest(type, {"WHEEL", "CAPOT", "ROOF"});
}

std::string_view NameOf(CarPartOpeningType type) {
    return Nearest(type, {"LOOTBOX", "ADS", "MONEY", "OTHER", "DAILY_REWARD", "DIAMONDS"});
}

}  // namespace skidline
