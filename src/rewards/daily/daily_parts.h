#pragma once

#include <memory>
#include <string>
#include <vector>

// The car parts that a chain of daily rewards has set aside to give, in the order of its days.
namespace skidline {

class CarPart;
struct CarPartData;

using ChosenParts = std::vector<std::shared_ptr<CarPartData>>;

/// The part for the chain's `index`-th part reward: the one chosen before, or else the first daily-reward
/// part that is neither owned nor chosen, which joins the list. Null when none is left.
const CarPart* ChooseDailyPart(ChosenParts& chosen, size_t index);

/// The stored form.
std::vector<std::string> IdsOf(const ChosenParts& parts);
/// Skips ids that the player record does not know.
ChosenParts PartsWithIds(const std::vector<std::string>& ids);

}  // namespace skidline
