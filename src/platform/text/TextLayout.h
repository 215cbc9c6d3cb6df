#pragma once
// Lays rich-text runs out in a box with a real font: glyph advances and kerning, line breaks at
// blanks (inside a word only when the word alone is too wide), nine alignments, margins, and
// overflow (show everything, cut whole lines, or cut and end with "…"). The result is what the
// renderer draws: glyphs and sprite quads in box coordinates, origin at the box's bottom-left
// corner, y up.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/text/RichText.h"

#include <functional>
#include <optional>
#include <vector>

namespace Fernix::Platform {

class Font;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextOverflow { Overflow, Ellipsis, Truncate };

// An inline sprite as layout needs it: its id for drawing and its shape.
struct InlineSpriteInfo {
    int id = 0;
    float aspect = 1.0f; // width / height
};
// Unknown sprites resolve to none and take no room.
using InlineSpriteResolver = std::function<std::optional<InlineSpriteInfo>(const RichTextRun&)>;

struct TextLayoutSettings {
    Vector2 size;    // the box in pixels
    Vector4 margins; // left (x), top (y), right (z), bottom (w)
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrapping = true;
    TextOverflow overflow = TextOverflow::Overflow;
};

struct LaidOutGlyph {
    char32_t codepoint = 0;
    int glyphIndex = 0;
    bool bold = false;
    float fontSize = 0.0f;
    Color color;
    bool hasColor = false; // from a <color> tag rather than the base colour
    Vector2 pen;           // on the baseline
    Rect quad;             // the glyph's ink box
    int line = 0;
};

struct LaidOutSprite {
    int id = 0;
    Color color;
    Rect quad;
    int line = 0;
};

struct LaidOutLine {
    float x = 0.0f; // left end of the line
    float baseline = 0.0f;
    float top = 0.0f;
    float height = 0.0f;
    float width = 0.0f; // without trailing blanks
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    std::vector<LaidOutSprite> sprites;
    std::vector<LaidOutLine> lines;
    Vector2 contentSize; // widest line and height of the lines shown, margins excluded
    bool truncated = false;
};

class TextLayout {
public:
    static TextLayoutResult Lay(Font& font, const std::vector<RichTextRun>& runs,
                                const TextLayoutSettings& settings, const InlineSpriteResolver& sprites = {});
    // Widest line and total height of every line, margins excluded; a maxWidth of 0 or less
    // means no wrapping.
    static Vector2 Measure(Font& font, const std::vector<RichTextRun>& runs, float maxWidth,
                           const InlineSpriteResolver& sprites = {});
};

} // namespace Fernix::Platform
