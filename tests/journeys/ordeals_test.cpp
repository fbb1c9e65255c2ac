#include "driver/ordeals.h"

#include <gtest/gtest.h>

namespace skidline::test {
namespace {

// Short forms of the soak's attempts to break the game; `./run soak` runs them at length.

TEST(Ordeals, RandomInputBreaksNothingAndLeavesAWayToARace) {
    for (const std::uint64_t seed : {1, 2}) {
        const RoughPlay play = PlayRoughly(seed, 120);
        EXPECT_EQ(play.actions, 120);
        EXPECT_EQ(play.negativeBalances, 0) << "seed " << seed;
        EXPECT_EQ(play.strandings, 0) << "seed " << seed;
    }
}

/// Where a kill lands is a matter of timing: on a busy machine the game may run on further before its kill
/// lands, and every kill of a seed may fall on one side of a write. So `tried`, which checks what each kill
/// must leave, runs on up to three seeds, until it says that the seed's kills landed where the ordeal needs
/// them.
template <class Try>
void OnSomeSeed(Try tried, std::string_view never) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        if (tried(seed)) return;
    }
    ADD_FAILURE() << never;
}

TEST(Ordeals, KillingTheProgramWhileItSavesLeavesTheRecordBeforeOrAfter) {
    OnSomeSeed(
        [](std::uint64_t seed) {
            const Kills kills = KillWhileSaving(seed, 10);
            EXPECT_EQ(kills.kills, 10);
            EXPECT_EQ(kills.failures, 0);
            return kills.midSave > 0;
        },
        "no kill of any seed landed while the record was being written");
}

// About one kill in five lands before the claim is on the disk.
TEST(Ordeals, KillingAGameWhileItPaysLeavesEachClaimWholeOrUnmade) {
    OnSomeSeed(
        [](std::uint64_t seed) {
            const ClaimKills kills = KillWhileClaiming(seed, 24);
            EXPECT_EQ(kills.kills, 24);
            for (const int claimed : kills.byClaim) EXPECT_GT(claimed, 0);
            EXPECT_EQ(kills.paidTwice, 0);
            EXPECT_EQ(kills.lost, 0);
            EXPECT_EQ(kills.mixed, 0);
            EXPECT_EQ(kills.crashes, 0);
            EXPECT_EQ(kills.hangs, 0);
            return kills.before > 0 && kills.after > 0;
        },
        "every seed's kills left the files all as before the claim or all as after it");
}

TEST(Ordeals, NoGiftIsPaidThatCannotBeSavedAndTheGameSaysSo) {
    const UnusableFiles unusable = ClaimOnUnusableFiles();
    EXPECT_EQ(unusable.cases, 6);
    EXPECT_EQ(unusable.starts, 18);
    EXPECT_EQ(unusable.paid, 0);
    EXPECT_EQ(unusable.untold, 0);
    EXPECT_EQ(unusable.overwritten, 0);
    EXPECT_EQ(unusable.crashes, 0);
}

TEST(Ordeals, OneGameAtATimePlaysOnAFolderAndAKilledOneLetsItGo) {
    const TwoCopies copies = StartTwoCopiesOnOneFolder(1);
    EXPECT_EQ(copies.rounds, 1);
    EXPECT_EQ(copies.failures, 0);
}

TEST(Ordeals, AFullOrReadOnlyDataFolderLosesNothing) {
    const BlockedFolder blocked = SaveIntoBlockedFolders();
    EXPECT_EQ(blocked.cases, 2);
    EXPECT_EQ(blocked.failures, 0);
}

TEST(Ordeals, DamagedFilesNeitherStopTheGameNorAreLost) {
    const Mutations mutations = StartOnMutatedFiles(1, 8);
    EXPECT_EQ(mutations.starts, 8);
    EXPECT_GT(mutations.setAside, 0);
    EXPECT_EQ(mutations.unplayable, 0);
    EXPECT_EQ(mutations.lost, 0);
    EXPECT_EQ(mutations.unreadableRewrites, 0);
}

TEST(Ordeals, EntriesThatAreNotFilesNeitherHoldUpNorEndTheGame) {
    // The record's temporary file as a FIFO, the preferences as a device, their temporary file as a folder
    // and the analytics events as a FIFO.
    for (const int index : {3, 7, 11, 24}) {
        const UnusableEntries entries = StartOnUnusableEntry(index);
        EXPECT_EQ(entries.hangs, 0) << index;
        EXPECT_EQ(entries.crashes, 0) << index;
        EXPECT_EQ(entries.failures, 0) << index;
    }
}

TEST(Ordeals, FilesNestedFarTooDeeplyAreKeptAsDamagedWithoutACrash) {
    DeepFiles all;
    for (int index = 0; index < DeepFileCases(); ++index) {
        const DeepFiles deep = StartOnDeepFile(index);
        all.setAside += deep.setAside;
        all.failures += deep.failures;
    }
    EXPECT_EQ(all.setAside, 6);
    EXPECT_EQ(all.failures, 0);
}

TEST(Ordeals, AClockPutRightNeitherHoldsUpNorRepeatsATimer) {
    const ClockJumps jumps = JumpClocks(1, 6);
    EXPECT_EQ(jumps.jumps, 6);
    EXPECT_EQ(jumps.overlong, 0);
    EXPECT_EQ(jumps.paidTwice, 0);
    EXPECT_EQ(jumps.lost, 0);
}

TEST(Ordeals, RacesInARowHoldTheirMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer holds freed memory back, so resident memory says nothing here";
#endif
    // The rivals' paints once piled up here, some 14 % from the fifth race to the tenth.
    const RaceMemory memory = RaceRepeatedly(5, 10);
    EXPECT_EQ(memory.races, 10);
    EXPECT_LE(memory.late, memory.early * 11 / 10);
}

}  // namespace
}  // namespace skidline::test
