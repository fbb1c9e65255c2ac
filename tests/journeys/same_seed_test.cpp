#include "driver/game.h"
#include "engine/physics/rigid_body.h"

namespace skidline::test {
namespace {

/// Where every body is after some driving into the scenery.
std::string RaceWith(std::uint64_t seed, std::vector<std::unique_ptr<int>>& ballast) {
    Game game = Game::InRace({}, 0, {.seed = seed});
    // Moves the later objects to other addresses, so that an order by address would show.
    for (int i = 0; i < 1000; ++i) ballast.push_back(std::make_unique<int>(i));
    game.Hold(Key::Up);
    game.Wait(12);
    game.Hold(Key::Right);
    game.Wait(3);

    std::string bodies;
    for (const RigidBody* body : FindAll<RigidBody>()) {
        const Vec3 at = body->Object().Position();
        bodies += fmt::format("{} {} {} {}\n", body->Object().Path(), at.x, at.y, at.z);
    }
    return bodies;
}

TEST(SameSeed, PlaysTheSameRaceDownToTheDebris) {
    std::vector<std::unique_ptr<int>> ballast;
    const std::string first = RaceWith(1, ballast);

    EXPECT_THAT(first, testing::HasSubstr("debris"));
    EXPECT_EQ(RaceWith(1, ballast), first);
    EXPECT_NE(RaceWith(2, ballast), first);
}

}  // namespace
}  // namespace skidline::test
