/*
 * Edits the counters, cars and parts of the game's record in place, so each edit must come before
 * the race's end reads them.
 */
#include "driver/race_endings.h"

#include "core/game_modes.h"

namespace skidline::test {

void DueMoneyOffer(Game& game) {
    game.Record().extraMoneyCountUp = 5;
    game.Record().extraTemplatesCountUp = 0;
}

CarData& DueBlueprints(Game& game, int missing) {
    game.Record().extraTemplatesCountUp = 4;
    CarData& car = *game.Hub().GetNextCarForOpen();
    car.amountOfTemplates = car.carSettingsData.carPriceTemplate - missing;
    return car;
}

CarPartData& PartAt(Game& game, int percent) {
    for (const auto& part : game.Record().carPartsData) {
        const CarPart& config = *game.Hub().carPartsDatabase.Find(part->id);
        // Takes the first unowned lootbox part; with none left, the function throws.
        if (config.carOpneningType != CarPartOpeningType::LOOTBOX || part->IsOwned()) continue;
        part->openingProcent = percent;
        return *part;
    }
    throw std::runtime_error("No part is left to win in races");
}

Game InBonusRace(GameOptions options) {
    // Replaces whatever `edit` the caller put in `options`; the other options pass through.
    options.edit = [](SavingsForSDKs& record) { record.inBonusLevel = true; };
    return Game::InRace(GameModes::kBonus, 0, std::move(options));
}

}  // namespace skidline::test
