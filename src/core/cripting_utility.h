#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace skidline::Game::Utilities::CriptingUtility {

/// AES-256-CBC with PKCS#7 padding. Key and vector are the settings `SKIDLINE_CIPHER_KEY` and
/// `SKIDLINE_CIPHER_IV`, in hex; throws `std::runtime_error` naming the one that is missing or malformed.
std::vector<std::uint8_t> EncryptStringData(std::string_view text);

}  // namespace skidline::Game::Utilities::CriptingUtility
