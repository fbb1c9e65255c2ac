/*
 * Confronts the game with files it cannot use and checks that it turns them down and carries on.
 * The nesting tests climb from the bare depth check to asset parsing, which throws, and on to
 * stored files, which are set aside as damaged copies while the game plays. The last test puts a
 * FIFO, a device or a folder in the place of files and takes them through reading, writing,
 * copying, saving and analytics. There a failure has to come at once, and repeating it must not
 * fill the log.
 */
#include <csignal>
#include <fstream>

#include <sys/stat.h>

#include "driver/data_folder.h"
#include "driver/game.h"
#include "driver/ordeals.h"
#include "engine/base/errors.h"
#include "engine/base/json_asset.h"
#include "engine/base/json_nesting.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/stand_ins/local_notifications.h"

namespace skidline::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// Lists inside lists, `depth` of them.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonNesting, CountsListsAndObjectsButNotTextsOrComments) {
    const int most = kDeepestJsonNesting;
    // The bound itself is allowed, and an object counts as a level: around most - 1 lists it just
    // fits, around most lists it is one too deep. Brackets in texts and comments do not count. An
    // escaped quote keeps the text open, whereas after an escaped backslash the quote closes it,
    // so the lists behind it are real and, with the outer one, exceed the bound. The last case
    // shows that lists never closed count too.
    const std::pair<std::string, bool> cases[] = {
        {Nested(most), true},
        {Nested(most + 1), false},
        {"{\"a\":" + Nested(most - 1) + "}", true},
        {"{\"a\":" + Nested(most) + "}", false},
        {"[\"" + std::string(most + 1, '[') + "\"]", true},
        {"[\"\\\"" + std::string(most + 1, '{') + "\"]", true},
        {"[\"\\\\\"," + Nested(most) + "]", false},
        {"// " + std::string(most + 1, '[') + "\n[]", true},
        {"/* " + std::string(most + 1, '[') + " */[]", true},
        {std::string(most + 1, '['), false},
    };
    for (const auto& [text, allowed] : cases) {
        if (allowed) {
            // Failures print the first eight characters, since the texts run to hundreds of
            // brackets.
            EXPECT_NO_THROW(RefuseDeepNesting(text)) << text.substr(0, 8);
        } else {
            EXPECT_THROW(RefuseDeepNesting(text), std::length_error) << text.substr(0, 8);
        }
    }
}

TEST(JsonNesting, AnAssetNestedTooDeeplyIsMalformed) {
    EXPECT_NO_THROW(JsonAsset::Parse("{\"a\":" + Nested(kDeepestJsonNesting - 1) + "}", "tracks/deep.json"));
    // One level too many, and then a depth at which a parser that recurses for each level could
    // run out of stack.
    for (const int depth : {kDeepestJsonNesting + 1, 100'000}) {
        try {
            JsonAsset::Parse("{\"a\":" + Nested(depth) + "}", "tracks/deep.json");
            ADD_FAILURE() << depth << " levels were read";
        } catch (const FatalError& error) {
            // The expected text spells out the bound as a number, while the depths above follow
            // the constant.
            EXPECT_STREQ(error.what(), "tracks/deep.json: nested deeper than 512 levels");
        }
    }
}

TEST(JsonNesting, AStoredFileNestedTooDeeplyIsKeptAsDamagedAndTheGamePlaysOn) {
    const std::string deep = Nested(100'000);
    // Except in orders.json, the deep part sits under the key hat, next to values of the ordinary
    // kind.
    const std::pair<std::string_view, std::string> files[] = {
        {kSaveName, R"({"money":777,"hat":)" + deep + "}"},
        {kPreferencesName, R"({"a":1,"hat":)" + deep + "}"},
        {"orders.json", "[" + deep + "]"},
        {"notifications.json", R"([{"channel":"c","title":"t","text":"x","smallIcon":"s","largeIcon":"l",)"
                               R"("fireTime":0,"hat":)" +
                                   deep + "}]"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const fs::path folder = MakeFolder();
        // This temporary game fills the folder with its files and has ended before one of them is
        // overwritten.
        Game::InMeta({.dataFolder = folder});
        std::ofstream(folder / name) << text;

        {
            Game game({.dataFolder = folder});
            game.ExpectError("was kept as");
            game.Play();
            game.Step(3);
            EXPECT_EQ(Contents(folder / fmt::format("{}.damaged-1", name)), text);
            EXPECT_TRUE(FindWayToRace(game));
        }
        // Only once the game has ended and written what it had to.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

TEST(JsonNesting, ARecordNestedJustBelowTheBoundInAnUnknownKeyLoads) {
    Game game;
    // A save still on its way could otherwise replace the file written by hand on the next line.
    SavingSystem::WaitUntilSaved();
    // The object is one level and the lists are the rest, which comes to the bound exactly.
    std::ofstream(game.SaveFile()) << R"({"money":777,"hat":)" + Nested(kDeepestJsonNesting - 1) + "}";
    game.Hub().InitLoad();
    EXPECT_EQ(game.Saved().money, 777);
    EXPECT_EQ(DamagedCopies(game.DataFolder()), 0);
}

/// Puts a FIFO, a character device or a folder in place of the file.
void Block(const fs::path& path, char kind) {
    std::error_code ignored;
    fs::remove(path, ignored);
    // Opening a FIFO for reading blocks until someone writes, and /dev/zero never ends, so a plain
    // read of either would hang. The folder gets an inner one so that it is not empty.
    if (kind == 'p' && mkfifo(path.c_str(), 0644) != 0) ADD_FAILURE() << "cannot make a FIFO at " << path;
    if (kind == 'c') fs::create_symlink("/dev/zero", path);
    if (kind == 'd') fs::create_directories(path / "inside");
}

TEST(DataFolder, AnEntryThatIsNotARegularFileFailsAtOnceAndIsLoggedOnce) {
    for (const char kind : {'p', 'c', 'd'}) {
        SCOPED_TRACE(kind);
        Stage stage;
        DataFiles& files = Provided<DataFiles>();
        for (const char* name : {"a.json", "b.json.tmp", "c.jsonl"}) Block(stage.DataFolder() / name, kind);

        EXPECT_THROW(files.Read("a.json"), FileError);
        EXPECT_THROW(files.Append("c.jsonl", "line\n"), FileError);
        EXPECT_THROW(files.KeepCopy("a.json"), FileError);
        // The first name for a damaged copy is taken, so KeepCopy has to move on to the next
        // number instead of failing or writing over it.
        Block(stage.DataFolder() / "e.json.damaged-1", kind);
        files.Write("e.json", "{");
        EXPECT_EQ(files.KeepCopy("e.json"), "e.json.damaged-2");
        files.Write("a.json.tmp", "{}");  // Its own temporary is not in the way.
        EXPECT_EQ(files.Read("a.json.tmp"), "{}");
        if (kind == 'd') {
            // A folder that holds something is no one's to remove.
            EXPECT_THROW(files.Write("b.json", "{}"), FileError);
            EXPECT_TRUE(fs::is_directory(stage.DataFolder() / "b.json.tmp/inside"));
        } else {
            // A FIFO or a link under the temporary name does not stop the write, unlike the filled
            // folder above.
            files.Write("b.json", "{}");
            EXPECT_EQ(files.Read("b.json"), "{}");
        }

        StoredFile stored(files, "a.json");
        stage.ExpectError("not a regular file");
        // The entry a.json is still blocked from above. StoredFile turns the error that Read
        // throws into a log line and a false result.
        EXPECT_FALSE(stored.Load([](const std::string&) {}));
        // Always a folder, whatever the kind, because the other two would not make the save fail.
        Block(stage.DataFolder() / "d.json.tmp", 'd');
        StoredFile blocked(files, "d.json");
        stage.ExpectError("Saving failed");
        for (int save = 0; save < 3; ++save) {
            EXPECT_FALSE(blocked.Store("{}"));
            blocked.StoreBehind("{}");
            files.WaitForWrites();
        }
        EXPECT_EQ(stage.CountLogged("Saving failed"), 2) << "once for each way of saving";

        FileEventAnalytics analytics(files);
        Block(stage.DataFolder() / FileEventAnalytics::kFileName, kind);
        // Each round reports an event and tries to send it to the blocked file; three failures may
        // leave one line in the log.
        for (int send = 0; send < 3; ++send) {
            analytics.ReportEvent("race", "{}");
            analytics.SendEventsBuffer();
        }
        EXPECT_EQ(stage.CountLogged("Analytics: "), 1);
    }
}

}  // namespace
}  // namespace skidline::test
