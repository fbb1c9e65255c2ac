/*
 * Turns a field's text into a float through Read, which writes the target last, so a refused entry
 * cannot change it.
 */
#include "devtools/tuning/typed_number.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/log.h"

namespace skidline {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must use up the text, so "1.5" read as an int stops at the point and fails.
    // from_chars also accepts "inf" and "nan", hence the last test.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
bool Read(std::string_view text, float& target, std::string_view expected) {
    if (text.empty()) return false;
    const std::optional<Number> number = Parse<Number>(text);
    if (!number) {
        Log::Error("\"{}\" is not {}", text, expected);
        return false;
    }
    target = static_cast<float>(*number);
    return true;
}

}  // namespace

bool ReadDecimal(std::string_view text, float& target) {
    return Read<float>(text, target, "a number");
}

bool ReadWhole(std::string_view text, float& target) {
    return Read<int>(text, target, "a whole number");
}

}  // namespace skidline
