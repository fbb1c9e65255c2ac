/*
 * Checks that a stage, as it is destroyed, fails its test over an error that was not announced and
 * over an announced one that never came. An announced error and a mere warning must pass.
 */
#include "driver/stage.h"

#include <gtest/gtest-spi.h>

namespace skidline::test {
namespace {

TEST(Stage, FailsOnAnErrorThatWasNotAnnouncedAndOnOneThatNeverCame) {
    EXPECT_NONFATAL_FAILURE(
        {
            const Stage stage;
            Log::Error("The brakes are gone");
        },
        "Unexpected error, logged 1 times: The brakes are gone");
    EXPECT_NONFATAL_FAILURE(
        {
            Stage stage;
            stage.ExpectError("brakes");
        },
        "No error was logged that contains: brakes");

    // Outside the macros that catch failures, so a complaint from this stage would fail the test.
    Stage stage;
    stage.ExpectError("brakes");
    Log::Error("The brakes are gone");
    Log::Warning("The tyres are worn");
}

}  // namespace
}  // namespace skidline::test
