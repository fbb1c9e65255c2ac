#pragma once

#include <string_view>

// The save file stores these as integers: never reorder them.
namespace skidline {

enum class Difficulty { EASY, NORMAL, HARD, VERY_HARD };
enum class ChestRarity { Simple, Rare, Epic, Legendary };
enum class CarPartObjectType { WHEEL, CAPOT, ROOF };
enum class CarPartOpeningType { LOOTBOX, ADS, MONEY, OTHER, DAILY_REWARD, DIAMONDS };

// The members' names, as analytics receive them. A value out of range is named as the nearest member.
std::string_view NameOf(Difficulty difficulty);
std::string_view NameOf(CarPartObjectType type);
std::string_view NameOf(CarPartOpeningType type);

}  // namespace skidline
