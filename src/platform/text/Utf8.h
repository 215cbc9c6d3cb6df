#pragma once
// UTF-8 to code points and back. Malformed bytes read as U+FFFD, so any string can be shown.

#include <string>
#include <string_view>

namespace Fernix::Platform::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void Append(std::string& text, char32_t codepoint);
// Number of code points.
std::size_t Length(std::string_view text);
// The text without its last code point (empty stays empty).
std::string DropLast(std::string_view text);
// The first `count` code points.
std::string Prefix(std::string_view text, std::size_t count);

} // namespace Fernix::Platform::Utf8
