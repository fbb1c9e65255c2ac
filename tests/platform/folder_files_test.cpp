/*
 * Tests a folder store whose queued writes land together, by way of a journal that holds the whole
 * commit while the files are replaced one after another. Several tests block the second
 * replacement with a folder, then look at what the next start or the next commit makes of the
 * leftover journal. Others cover journals that are damaged or outdated, and the lock on the
 * folder. A FolderFiles object holds its folder for as long as it lives, so each must be gone
 * before another can open the same one.
 */
#include <csignal>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "driver/data_folder.h"
#include "driver/stage.h"
#include "engine/base/errors.h"

namespace skidline::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournal = FolderFiles::kJournalName;

/// A folder of its own beside the stage's, which the stage's game holds.
fs::path Beside(const Stage& stage) {
    return stage.DataFolder() / "beside";
}

// Queues both files before waiting, so that one commit can hold the two.
void WriteTogether(FolderFiles& files, std::string_view first, std::string_view second) {
    files.WriteBehind("a.json", std::string(first));
    files.WriteBehind("b.json", std::string(second));
    files.WaitForWrites();
}

TEST(FolderFiles, WhatOneCommitHoldsLandsTogetherAndLeavesNoJournal) {
    Stage stage;
    FolderFiles files(Beside(stage));

    WriteTogether(files, "1", "2");

    EXPECT_EQ(Contents(Beside(stage) / "a.json"), "1");
    EXPECT_EQ(Contents(Beside(stage) / "b.json"), "2");
    EXPECT_FALSE(fs::exists(Beside(stage) / kJournal));
    EXPECT_EQ(files.Trouble(), SavingTrouble::None);
}

/// The second file cannot be replaced, as if the game were killed between the two renames: the journal holds
/// both. Then the game ends.
void CutACommitShort(Stage& stage) {
    stage.ExpectError("Saving failed");
    FolderFiles files(Beside(stage));
    WriteTogether(files, "old a", "old b");
    // A folder that is not empty stands where the temporary of b.json has to go. The replacement
    // of a.json comes first and succeeds, that of b.json fails.
    fs::create_directories(Beside(stage) / "b.json.tmp" / "in the way");

    WriteTogether(files, "new a", "new b");

    EXPECT_EQ(Contents(Beside(stage) / "a.json"), "new a");
    EXPECT_EQ(Contents(Beside(stage) / "b.json"), "old b");
    EXPECT_TRUE(fs::exists(Beside(stage) / kJournal));
    EXPECT_EQ(files.Trouble(), SavingTrouble::Failed);
    // With the obstacle gone, the journal alone still knows the new b.json. The callers start from
    // this state.
    fs::remove_all(Beside(stage) / "b.json.tmp");
}

TEST(FolderFiles, ACommitCutShortIsCompletedByTheNextStart) {
    Stage stage;
    CutACommitShort(stage);

    // Opening the folder is enough: the constructor finishes the commit from the journal and
    // removes it.
    const FolderFiles next(Beside(stage));

    EXPECT_EQ(Contents(Beside(stage) / "a.json"), "new a");
    EXPECT_EQ(Contents(Beside(stage) / "b.json"), "new b");
    EXPECT_FALSE(fs::exists(Beside(stage) / kJournal));
}

// Were the failed commit's second file forgotten, a commit of the first alone would leave the two files from
// different commits.
TEST(FolderFiles, AFailedCommitIsWrittenAgainWithTheNext) {
    Stage stage;
    stage.ExpectError("Saving failed");
    FolderFiles files(Beside(stage));
    WriteTogether(files, "old a", "old b");
    fs::create_directories(Beside(stage) / "b.json.tmp" / "in the way");
    WriteTogether(files, "new a", "new b");
    fs::remove_all(Beside(stage) / "b.json.tmp");

    // Queues a.json alone, yet the commit must also carry the b.json that failed before. For
    // a.json the newer text wins over the failed one.
    files.WriteBehind("a.json", "newer a");
    files.WaitForWrites();

    EXPECT_EQ(Contents(Beside(stage) / "a.json"), "newer a");
    EXPECT_EQ(Contents(Beside(stage) / "b.json"), "new b");
    EXPECT_FALSE(fs::exists(Beside(stage) / kJournal));
    EXPECT_EQ(files.Trouble(), SavingTrouble::None);
}

TEST(FolderFiles, AJournalThatIsNotWholeIsKeptAndNotWrittenOut) {
    // Each journal breaks one rule. In order: no closing end line; a length of 9, which swallows
    // "new a", the line break and "end"; a name that leads out of the folder; a length that is not
    // a number; a missing "-" line; a foreign first line.
    for (const std::string journal :
         {"skidline journal 1\na.json\n-\n5\nnew a\n", "skidline journal 1\na.json\n-\n9\nnew a\nend\n",
          "skidline journal 1\n../a.json\n-\n5\nnew a\nend\n",
          "skidline journal 1\na.json\n-\nfive\nnew a\nend\n", "skidline journal 1\na.json\n5\nnew a\nend\n",
          "something else\nend\n"}) {
        Stage stage;
        stage.ExpectError("damaged");
        fs::create_directories(Beside(stage));
        { FolderFiles(Beside(stage)).Write("a.json", "old a"); }
        // The temporary store dies with this statement and frees the folder for the one opened
        // next.
        FolderFiles(Beside(stage)).Write(kJournal, journal);

        const FolderFiles files(Beside(stage));

        EXPECT_EQ(Contents(Beside(stage) / "a.json"), "old a") << journal;
        // The name ../a.json would land here, one level above the folder under test.
        EXPECT_FALSE(fs::exists(stage.DataFolder() / "a.json")) << journal;
        EXPECT_FALSE(fs::exists(Beside(stage) / kJournal)) << journal;
        EXPECT_EQ(Contents(Beside(stage) / fmt::format("{}.damaged-1", kJournal)), journal);
    }
}

// A build that knows no journal leaves it where it is, and may then write the files anew.
TEST(FolderFiles, AJournalOlderThanItsFilesIsDropped) {
    Stage stage;
    CutACommitShort(stage);
    // Changes b.json after the journal was written, so replaying the journal would put older text
    // over newer.
    std::ofstream(Beside(stage) / "b.json") << "b of another build";

    const FolderFiles next(Beside(stage));

    EXPECT_EQ(Contents(Beside(stage) / "a.json"), "new a");
    EXPECT_EQ(Contents(Beside(stage) / "b.json"), "b of another build");
    EXPECT_FALSE(fs::exists(Beside(stage) / kJournal));
}

TEST(FolderFiles, OneGameAtATimeHoldsAFolder) {
    Stage stage;
    // Held in an optional so that its life can end in the middle of the test, which frees the
    // folder.
    std::optional<FolderFiles> first(std::in_place, Beside(stage));

    EXPECT_THROW(FolderFiles{Beside(stage)}, FatalError);
    first.reset();
    EXPECT_NO_THROW(FolderFiles{Beside(stage)});
}

TEST(FolderFiles, TheLockDiesWithAKilledProcess) {
    Stage stage;
    fs::create_directories(Beside(stage));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A separate process is needed because SIGKILL must end the holder without running its
    // destructor.
    const pid_t child = fork();
    if (child == 0) {
        const FolderFiles held(Beside(stage));
        (void)!write(ready[1], "!", 1);
        pause();
        _exit(0);
    }
    char sign = 0;
    // The byte is sent once the child holds the folder. Without this wait the parent could get
    // there first.
    ASSERT_EQ(read(ready[0], &sign, 1), 1);
    EXPECT_THROW(FolderFiles{Beside(stage)}, FatalError);

    kill(child, SIGKILL);
    // kill returns before the child is surely dead; waiting for it makes certain that its lock is
    // gone.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    EXPECT_NO_THROW(FolderFiles{Beside(stage)});
}

}  // namespace
}  // namespace skidline::test
