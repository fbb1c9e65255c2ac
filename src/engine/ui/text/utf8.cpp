/*
 * Reads UTF-8 from the front and trims it from the end, a character at a time. The run of one bits
 * that opens the first byte gives the length.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace skidline {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // A three-byte lead such as 0xe2 keeps its low four bits, as 0x7f >> 3 is 0x0f.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so the next call starts with it.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace skidline
