/*
 * Checks which language the desktop device takes from the environment and that it refuses to open
 * texts that are not addresses.
 */
#include <cstdlib>

#include "driver/stage.h"

namespace skidline::test {
namespace {

TEST(DesktopDevice, TakesItsLanguageFromTheLocale) {
    // In a list such as ru:en the first entry counts, and C, which names no language, gives
    // English.
    for (const auto& [locale, code] : {std::pair{"pt_BR.UTF-8", "pt"}, {"ru:en", "ru"}, {"C.UTF-8", "en"}}) {
        setenv("LANGUAGE", locale, /*overwrite=*/1);
        EXPECT_EQ(DesktopDevice().SystemLanguage(), code);
    }
    unsetenv("LANGUAGE");
}

TEST(DesktopDevice, OpensOnlyAddresses) {
    Stage stage;
    for (const char* text : {"--manual=://", "/etc/passwd"}) {
        stage.ExpectError(fmt::format("\"{}\" is not an address", text));
        DesktopDevice().OpenUrl(text);
    }
}

}  // namespace
}  // namespace skidline::test
