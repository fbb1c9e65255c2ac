/*
 * Checks the stored preferences through restarts of the stage, which make the store read its file
 * again. A file with one bad value is rejected whole: the valid key a beside it must not appear,
 * the file is kept as a numbered copy and the store starts empty.
 */
#include "driver/stage.h"

namespace skidline::test {
namespace {

TEST(Preferences, KeepTheirTypesAcrossARestart) {
    Stage stage;
    Provided<Preferences>().SetInt("count", -3);
    Provided<Preferences>().SetFloat("volume", -20);
    Provided<Preferences>().SetString("chests", R"({"a":"ч"})");
    Provided<Preferences>().SetInt("gone", 1);
    Provided<Preferences>().DeleteKey("gone");

    stage.Restart();

    const auto& preferences = Provided<Preferences>();
    EXPECT_EQ(preferences.GetInt("count"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), -20);
    // The value was stored as a float, so asking for an int gives the default 7 and not -20.
    EXPECT_EQ(preferences.GetInt("volume", 7), 7);
    EXPECT_EQ(preferences.GetString("chests"), R"({"a":"ч"})");
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST(Preferences, WhatIsSetOnLosingTheFocusReachesTheDisk) {
    struct SavesOnFocusLoss : Component {
        void OnFocus(bool) override { Provided<Preferences>().SetInt("late", 1); }
    };
    Stage stage;
    SceneObject::Create("Saver").Add<SavesOnFocusLoss>();

    stage.SetFocus(false);

    // A second store over the same files sees what is on the disk and not what the live one
    // remembers. The flush must therefore come after the components' OnFocus.
    EXPECT_EQ(FilePreferences(stage.Platform().files).GetInt("late"), 1);
}

TEST(Preferences, AnUnreadableFileIsKeptAndTheStoreStartsEmpty) {
    Stage stage;
    const std::string damaged = R"({"a":1,"b":[2]})";
    Provided<DataFiles>().Write("preferences.json", damaged);
    stage.ExpectError("preferences.json");

    stage.Restart();

    EXPECT_FALSE(Provided<Preferences>().HasKey("a"));
    EXPECT_EQ(Provided<DataFiles>().Read("preferences.json.damaged-1"), damaged);
}

TEST(Preferences, ANumberTooLargeForItsTypeMakesTheFileDamaged) {
    // 1e300 and -1e39 are beyond a float. The whole numbers lie one past either end of a 32-bit
    // int, and at the top of an unsigned 64-bit one.
    for (const std::string damaged :
         {R"({"a":1,"b":1e300})", R"({"a":1,"b":-1e39})", R"({"a":1,"b":2147483648})",
          R"({"a":1,"b":-2147483649})", R"({"a":1,"b":18446744073709551615})"}) {
        Stage stage;
        Provided<DataFiles>().Write("preferences.json", damaged);
        stage.ExpectError("too large");

        stage.Restart();
        // The file written after the damage has to load again at the next restart.
        Provided<Preferences>().SetInt("c", 1);
        Provided<Preferences>().Flush();
        stage.Restart();

        EXPECT_FALSE(Provided<Preferences>().HasKey("a")) << damaged;
        EXPECT_EQ(Provided<Preferences>().GetInt("c"), 1) << damaged;
        EXPECT_EQ(Provided<DataFiles>().Read("preferences.json.damaged-1"), damaged);
    }
}

}  // namespace
}  // namespace skidline::test
