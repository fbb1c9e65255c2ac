/*
 * Checks CriptingUtility::EncryptStringData against OpenSSL's output, and checks that a malformed
 * key setting fails with an error that names the setting but not its value.
 */
#include "core/cripting_utility.h"

#include <fmt/ranges.h>

#include "driver/stage.h"

namespace skidline::test {
namespace {

using namespace testing;

std::string EncryptedHex(std::string_view text) {
    return fmt::format("{:02x}", fmt::join(Game::Utilities::CriptingUtility::EncryptStringData(text), ""));
}

// The expected values are from: printf TEXT | openssl enc -aes-256-cbc -K KEY -iv IV
TEST(Cipher, AgreesWithOpenSsl) {
    Stage stage;
    stage.device.settings = {
        {"SKIDLINE_CIPHER_KEY", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"},
        {"SKIDLINE_CIPHER_IV", "f0e0d0c0b0a090807060504030201000"}};

    EXPECT_EQ(EncryptedHex(""), "6dc2fa6c9d4838492909dcf4dd499097");
    EXPECT_EQ(EncryptedHex("гонка"), "5e7717b78a03e9ec3131b72a7ea53ce4");
    // Sixteen bytes fill one block exactly, so the padding adds a second whole block and 32 bytes
    // come out. The empty text gives 16 bytes for the same reason.
    EXPECT_EQ(EncryptedHex("abcdefghijklmnop"),
              "83224b0d5a929182dbb515cfbf03986f59092c7ca08e9cede6f1bc03cf99a973");
}

TEST(Cipher, NamesABadSettingWithoutShowingIt) {
    Stage stage;
    // No digits at all, one byte short of the 64 digits needed, and the full 64 with a last one
    // that is not hexadecimal.
    for (const size_t digits : {0, 62, 63}) {
        stage.device.settings["SKIDLINE_CIPHER_KEY"] = std::string(digits, 'a') + (digits == 63 ? "g" : "");
        EXPECT_THAT([] { EncryptedHex("text"); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("SKIDLINE_CIPHER_KEY"), Not(HasSubstr("aaa")))));
    }
}

}  // namespace
}  // namespace skidline::test
