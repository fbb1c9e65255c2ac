#pragma once

#include <string>
#include <string_view>

namespace skidline {

/// The letters that follow hours, minutes and seconds in a timer's text.
struct TimeUnits {
    std::string h = "h";
    std::string m = "m";
    std::string s = "s";

    static TimeUnits ForLanguage(std::string_view code);
    /// In the device's language until the first race is finished, then in the player record's.
    static TimeUnits ForPlayer();
};

}  // namespace skidline
