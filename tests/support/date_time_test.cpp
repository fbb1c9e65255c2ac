/*
 * Checks the text form of local times and the conversion to ticks, with the stage's clock and time
 * zone set by hand.
 */
#include "support/date_time.h"

#include "driver/stage.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;

TEST(LocalDateTime, IsStoredInLocalTimeAndReadBackInAnyZone) {
    Stage stage;
    // A tick is 100 ns, so this adds 0.1234567 s, which fills all seven decimals. Noon UTC less
    // 3:30 gives the 08:30 expected below.
    stage.clock.now += Ticks(1'234'567);
    stage.clock.zone = [](UtcTime) { return -(3h + 30min); };
    const std::string text = LocalDateTime::Now().ToRoundTrip();
    EXPECT_EQ(text, "2025-03-10T08:30:00.1234567-03:30");

    // After a move to +9 the stored text still means the same instant. Text without a zone is read
    // as local, so 21:00 matches noon UTC.
    stage.clock.zone = [](UtcTime) { return 9h; };
    EXPECT_EQ(LocalDateTime::Parse(text), LocalDateTime::Now());
    EXPECT_EQ(LocalDateTime::Parse("2025-03-10T12:00:00.1234567Z"), LocalDateTime::Now());
    EXPECT_EQ(LocalDateTime::Parse("2025-03-10T21:00:00.1234567"), LocalDateTime::Now());
    EXPECT_TRUE(LocalDateTime::Parse(LocalDateTime().ToRoundTrip()).value().IsUnset());
}

TEST(LocalDateTime, RefusesAnythingElse) {
    const Stage stage;
    // Covers a missing fraction, 30 February, hour 25, an offset of 15 hours and a trailing space.
    for (const char* text : {"", "soon", "2025-03-10T12:00:00+03:00", "2025-02-30T12:00:00.0000000Z",
                             "2025-03-10T25:00:00.0000000Z", "2025-03-10T12:00:00.0000000+15:00",
                             "2025-03-10T12:00:00.0000000+03:00 "}) {
        EXPECT_FALSE(LocalDateTime::Parse(text)) << text;
    }
}

TEST(UtcTicks, CountFromTheYearOneAndSurviveWildValues) {
    EXPECT_EQ(ToUtcTicks(UtcTime()), 621'355'968'000'000'000);
    EXPECT_EQ(FromUtcTicks(621'355'968'000'000'001), UtcTime(Ticks(1)));
    // A count far below the range is clamped instead of overflowing.
    EXPECT_EQ(FromUtcTicks(std::numeric_limits<std::int64_t>::min()), kEarliestTime);
}

}  // namespace
}  // namespace skidline::test
