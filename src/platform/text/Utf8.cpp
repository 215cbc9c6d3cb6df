/*
 * Steps through UTF-8 one code point at a time with Next, which Decode, Length, DropLast and
 * Prefix share, so they agree on where each code point starts even in malformed text. Append does
 * the reverse for a single code point, and Encode calls it in a loop. Next consumes at least one
 * byte per call, which is what lets every loop over the text end.
 */
#include "platform/text/Utf8.h"

namespace Fernix::Platform::Utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one code point at `at` and moves past it.
char32_t Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call reads it as a lead: E2 41 gives
        // U+FFFD and then 'A'.
        if (at >= text.size() || !IsContinuation(static_cast<unsigned char>(text[at]))) return kReplacement;
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, so the pair becomes a
    // single U+FFFD.
    return value < minimum || value > 0x10FFFF || surrogate ? kReplacement : value;
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string result;
    // A code point takes at least one byte, so the byte count is enough room for every push.
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        result.push_back(Next(text, at));
    return result;
}

void Append(std::string& text, char32_t c) {
    // Replaced before the length is chosen, so U+FFFD itself takes the three-byte branch.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : text)
        Append(result, c);
    return result;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        Next(text, at);
    return count;
}

std::string DropLast(std::string_view text) {
    std::size_t at = 0;
    // Stays 0 for empty text or a single code point, and both then give an empty result.
    std::size_t lastStart = 0;
    while (at < text.size()) {
        lastStart = at;
        Next(text, at);
    }
    return std::string(text.substr(0, lastStart));
}

std::string Prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < count && at < text.size(); ++i)
        Next(text, at);
    return std::string(text.substr(0, at));
}

} // namespace Fernix::Platform::Utf8
