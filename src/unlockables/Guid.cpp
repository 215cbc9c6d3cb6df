/*
 * Makes and checks GUID texts. New ones are 16 random bytes with the version and variant bits
 * forced, written as lower-case hex. Checks go by length first, then character by character, and
 * accept either case.
 */
#include "unlockables/Guid.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <random>

namespace Fernix::Unlockables {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::array<std::size_t, 4> kHyphenAt{8, 13, 18, 23};

bool IsHex(char c) {
    // isxdigit is undefined for negative values, which a plain char can hold, hence the cast.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsHyphenated(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenHere = std::find(kHyphenAt.begin(), kHyphenAt.end(), i) != kHyphenAt.end();
        if (hyphenHere ? text[i] != '-' : !IsHex(text[i])) return false;
    }
    return true;
}

bool IsEnclosed(std::string_view text, char open, char close) {
    return text.size() == 38 && text.front() == open && text.back() == close &&
           IsHyphenated(text.substr(1, 36));
}

// Identities must differ between runs and machines, so they come from the system's entropy,
// never from the game's seeded generator.
std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

std::string Guid::NewText() {
    std::array<std::uint8_t, 16> bytes{};
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(byte(Generator()));
    // For example, 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    // 0xFF becomes 0xBF here; the fourth group thus starts with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 follow 8, 12, 16 and 20 digits, which puts them at
        // the positions in kHyphenAt.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
    }
    return text;
}

bool Guid::Parses(std::string_view text) {
    if (text.size() == 32) return std::all_of(text.begin(), text.end(), IsHex);
    return IsHyphenated(text) || IsEnclosed(text, '{', '}') || IsEnclosed(text, '(', ')');
}

bool Guid::IsUsable(std::string_view text) {
    // Parsing alone accepts the all-zero text; the IsHex test keeps hyphens and brackets from
    // passing as a non-zero digit.
    return Parses(text) && std::any_of(text.begin(), text.end(), [](char c) { return IsHex(c) && c != '0'; });
}

} // namespace Fernix::Unlockables
