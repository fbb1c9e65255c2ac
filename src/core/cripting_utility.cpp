/*
 * Encrypts a text through OpenSSL with a key and vector decoded from hex settings of the device.
 * Constructing `Secrets` validates both, and `EncryptStringData` obtains them before it creates a
 * cipher context, so a bad setting throws before any encryption starts.
 */
#include "core/cripting_utility.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/scene/world.h"
#include "platform/device.h"

namespace skidline::Game::Utilities::CriptingUtility {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr size_t kBlockSize = 16;

// `size` counts bytes, so 32 asks for 64 digits. An unset setting reads as empty text and fails
// the same length check as a malformed one.
Bytes HexSetting(std::string_view name, size_t size) {
    const std::string hex = Provided<Device>().Setting(name).value_or("");
    if (hex.size() != 2 * size || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw std::runtime_error(fmt::format("The setting {} must hold {} hex digits", name, 2 * size));
    }
    Bytes bytes(size);
    // Two digits make one byte: "1f" becomes 31. The check above leaves nothing for `from_chars`
    // to reject, so its result is not read.
    for (size_t i = 0; i < size; ++i) std::from_chars(&hex[2 * i], &hex[2 * i + 2], bytes[i], 16);
    return bytes;
}

struct Secrets {
    const Bytes KEY = HexSetting("SKIDLINE_CIPHER_KEY", 32);
    const Bytes IV = HexSetting("SKIDLINE_CIPHER_IV", kBlockSize);
};

}  // namespace

Bytes EncryptStringData(std::string_view text) {
    const Secrets& secrets = World::Current().Local<Secrets>();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const Bytes plain(text.begin(), text.end());
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32 in a buffer of
    // 36.
    Bytes encrypted(plain.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    if (!cipher ||
        !EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, secrets.KEY.data(),
                            secrets.IV.data()) ||
        !EVP_EncryptUpdate(cipher.get(), encrypted.data(), &body, plain.data(),
                           static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(cipher.get(), encrypted.data() + body, &tail)) {
        throw std::runtime_error("The text could not be encrypted");
    }
    // Drops the unused end of the buffer.
    encrypted.resize(body + tail);
    return encrypted;
}

}  // namespace skidline::Game::Utilities::CriptingUtility
