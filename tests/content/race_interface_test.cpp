/*
 * Plays a race through keys, touches and the screen and checks what arrives in RaceController as
 * gass and turn. Each test waits for the start, sends its input, lets some frames or seconds pass
 * and only then reads the result. Pausing is judged by the time scale.
 */
#include "driver/game.h"
#include "race/race_controller.h"

namespace skidline::test {
namespace {

// The reference points into the running scene, so it is good only as long as the game passed in.
RaceController& WaitForTheStart(Game& game) {
    game.WaitUntil([&] { return game.Shows("Go"); });
    game.Step(3);
    return *Find<RaceController>();
}

TEST(RaceInterface, OfTwoOpposedKeysTheLaterCountsAndTheOtherTakesOverAgain) {
    struct Move {
        Key key;
        bool down;
        int gass;
        float turn;
    };
    constexpr Move kMoves[] = {
        {Key::Left, true, 0, -1},  {Key::D, true, 0, 1},  {Key::D, false, 0, -1},   {Key::Right, true, 0, 1},
        {Key::Left, false, 0, 1},  {Key::W, true, 1, 1},  {Key::Down, true, -1, 1}, {Key::Down, false, 1, 1},
        {Key::Right, false, 1, 0}, {Key::W, false, 0, 0},
    };
    Game game = Game::InRace();
    const RaceController& race = WaitForTheStart(game);
    // Keys stay held from row to row, so the order of the rows matters: D goes up in the third row
    // while Left is still down, and turn falls back from 1 to -1.
    for (const Move& move : kMoves) {
        move.down ? game.Hold(move.key) : game.Release(move.key);
        game.Step(2);
        EXPECT_EQ(race.gass, move.gass) << "move " << &move - kMoves;
        EXPECT_EQ(race.turn, move.turn) << "move " << &move - kMoves;
    }
}

TEST(RaceInterface, InPortraitAThumbHighAboveTheStickSteersAndThereAreNoPedals) {
    Game game = Game::InRace({}, 0, {.portrait = true});
    const RaceController& race = WaitForTheStart(game);
    EXPECT_FALSE(game.Shows("Gas") || game.Shows("Brake"));

    game.TouchDown(Vec2(240, 600));
    game.Step(2);
    EXPECT_EQ(race.turn, -1);
    game.TouchUp();
    game.Step(2);
    EXPECT_EQ(race.turn, 0);
    // No finger is down any more, yet gass is 1: with no pedals on screen the car accelerates
    // unasked.
    EXPECT_EQ(race.gass, 1);
}

TEST(RaceInterface, EscapePausesAndResumesWithTheGasStillHeld) {
    Game game = Game::InRace();
    const RaceController& race = WaitForTheStart(game);
    game.Hold(Key::Up);

    game.Press(Key::Escape);
    game.Wait(0.4f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanTap("Respawn"));

    game.Press(Key::Escape);
    game.Wait(0.4f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(race.gass, 1);
}

TEST(RaceInterface, TheKeysAreShownInTheFirstRaceUntilThePlayerHasDriven) {
    Game game;
    game.Tap("Play");
    WaitForTheStart(game);
    game.Wait(7);
    EXPECT_TRUE(game.Shows("Key legend"));

    game.Hold(Key::Up);
    game.Wait(7);
    EXPECT_FALSE(game.Shows("Key legend"));
}

}  // namespace
}  // namespace skidline::test
