/*
 * Checks the caption files of the listed languages against the English one, the reading of such a
 * file from a string, and the lookup that captions use. The first test reads the real files
 * through `Assets`, so a bad translation fails under its own language code.
 */
#include "engine/locale/localization.h"

#include "driver/stage.h"
#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace skidline::test {
namespace {

TEST(Localization, EveryLanguageHasTheSameKeysOnceInLettersThatTheFontHas) {
    Stage stage;
    const LocaleTable english = ParseLocale(Assets::Read("locale/en.txt"), "en");
    const Font& font = Font::Named(Label().font);
    for (const std::string_view code : Localization::kLanguages) {
        SCOPED_TRACE(code);
        std::vector<std::string> repeated;
        const LocaleTable table =
            ParseLocale(Assets::Read(fmt::format("locale/{}.txt", code)), code, &repeated);
        // The table holds a key once, so only this list can show a key that was given twice.
        EXPECT_THAT(repeated, testing::IsEmpty());
        for (const auto& [key, text] : english) EXPECT_TRUE(table.contains(key)) << "lacks " << key;
        for (const auto& [key, text] : table) {
            // Together with the loop above, this makes the two sets of keys equal.
            EXPECT_TRUE(english.contains(key)) << "English lacks " << key;
            for (const StyledCharacter& each : ParseMarkup(text, 1)) {
                EXPECT_TRUE(each.code == '\n' || font.GlyphOf(each.code) != 0) << "cannot draw " << text;
            }
        }
    }
}

TEST(Localization, ReadsBreaksAndCommentsAndNamesABadLine) {
    // The first equals sign splits the line, so the second stays in the text.
    EXPECT_EQ(ParseLocale("# note\r\n\nA\\nB = x = y\\nz\r\n", "f"), (LocaleTable{{"A\nB", "x = y\nz"}}));
    EXPECT_THAT([] { ParseLocale("A = a\nB", "tr.txt"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("tr.txt: line 2")));
}

TEST(Localization, CaptionsFollowTheLanguageEvenWhileSwitchedOff) {
    Stage stage;
    SceneObject& caption = SceneObject::Create("Caption");
    const Label& label = caption.Add<Label>();
    caption.Add<LocalizedText>().SetKey("OK");
    caption.SetActive(false);

    // The caption is already switched off here, yet its label must change.
    Localization::Current().LoadLanguage(2);
    EXPECT_EQ(label.text, "Tamam");

    stage.ExpectError("No such caption");
    EXPECT_EQ(Localization::Current().Text("No such caption"), "No such caption");
}

}  // namespace
}  // namespace skidline::test
