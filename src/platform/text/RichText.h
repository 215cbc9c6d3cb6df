#pragma once
// Rich-text markup into runs of one style: <b>…</b>, <size=N> or <size=N%>…</size>,
// <color=name|#hex>…</color>, and inline sprites <sprite=N>, <sprite name="…"> or
// <sprite index=N>. Tag names ignore case; closing tags pop what they name. Anything else in
// angle brackets, or a tag with a bad value, stays in the text as written.

#include "platform/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

struct TextStyle {
    bool bold = false;
    float size = 36.0f; // pixels per em
    Color color = Color::white;
    bool hasColor = false; // set by a <color> tag, not the base colour

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct RichTextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::u32string text; // Text runs
    TextStyle style;
    std::string spriteName; // Sprite runs: by name when not empty,
    int spriteIndex = -1;   // otherwise by index
};

class RichText {
public:
    // Without `richText` the whole string is one run of the base style.
    static std::vector<RichTextRun> Parse(std::string_view text, const TextStyle& base, bool richText = true);
};

} // namespace Fernix::Platform
