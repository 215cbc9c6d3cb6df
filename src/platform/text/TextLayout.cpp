/*
 * Places text in a box in stages that share one flat list of items. ItemBuilder turns runs into
 * items measured in pixels, BreakLines groups them into lines that are index ranges into that
 * list, and Truncate with Fitter drops or shortens lines. Lay then aligns what is left and walks
 * each range with a pen, calling Emit for whatever is visible. Measure stops after the line
 * breaks. The item list must stay unchanged once lines exist, since they refer to it by index.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Font.h"
#include "platform/text/FontFace.h"

#include <algorithm>
#include <limits>

namespace Fernix::Platform {

namespace {

constexpr float kSlack = 0.01f; // rounding room when comparing widths and heights
constexpr char32_t kEllipsis = 0x2026;

enum class ItemKind { Glyph, Blank, Sprite, Newline };

// One character, sprite or line break, with its sizes already in pixels. The ascent, descent and
// line height come from the style's face even for sprites and newlines, so these can size a line
// as well.
struct Item {
    ItemKind kind = ItemKind::Glyph;
    char32_t codepoint = 0;
    // Points at the metrics FontFace::Glyph returned, which must stay valid while later glyphs are
    // looked up. Null for sprites and newlines.
    const GlyphMetrics* metrics = nullptr;
    int spriteId = 0;
    TextStyle style;
    float scale = 0.0f; // pixels per font unit
    float advance = 0.0f;
    float kern = 0.0f; // towards the previous item, when they sit on one line
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

// A range [begin, end) of the item list. Newline items are never inside a range; they only end it.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t metricsFrom = 0; // the item whose style sizes an empty line
    // Kept outside the range because it has no place in the item list.
    std::optional<Item> ellipsis;
    float ascent = 0.0f;
    float descent = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
};

// Keeps references to the font and the resolver, so it must not outlive them. Build gives the list
// away, but Character stays usable afterwards, and Fitter relies on that for the ellipsis.
class ItemBuilder {
public:
    ItemBuilder(Font& font, const InlineSpriteResolver& sprites) : m_font(font), m_sprites(sprites) {}

    std::vector<Item> Build(const std::vector<RichTextRun>& runs) {
        for (const RichTextRun& run : runs) {
            if (run.kind == RichTextRun::Kind::Sprite)
                AddSprite(run);
            else
                for (char32_t c : run.text)
                    AddCharacter(c, run.style);
        }
        return std::move(m_items);
    }

    Item Character(char32_t c, const TextStyle& style, ItemKind kind) {
        FontFace& face = m_font.Face(style.bold);
        Item item = Sized(face, style, kind);
        item.codepoint = c;
        // A tab borrows the metrics of a space and is four times as wide. It is a fixed width, not
        // a jump to a tab stop.
        item.metrics = &face.Glyph(c == '\t' ? U' ' : c);
        item.advance = static_cast<float>(item.metrics->advance) * item.scale * (c == '\t' ? 4.0f : 1.0f);
        return item;
    }

private:
    Item Sized(const FontFace& face, const TextStyle& style, ItemKind kind) const {
        Item item;
        item.kind = kind;
        item.style = style;
        // With 1000 units per em, size 20 gives a scale of 0.02: an ascent of 800 becomes 16, a
        // descent of -200 becomes -4, and with a line gap of 100 the line height is 22.
        item.scale = style.size / static_cast<float>(face.UnitsPerEm());
        item.ascent = static_cast<float>(face.Ascent()) * item.scale;
        item.descent = static_cast<float>(face.Descent()) * item.scale;
        item.lineHeight = static_cast<float>(face.Ascent() - face.Descent() + face.LineGap()) * item.scale;
        return item;
    }

    void AddCharacter(char32_t c, const TextStyle& style) {
        // Dropped so that a carriage return and line feed pair makes one line break.
        if (c == '\r') return;
        if (c == '\n') {
            m_items.push_back(Sized(m_font.Face(style.bold), style, ItemKind::Newline));
            return;
        }
        // Lines may break at these characters only. U+00A0 is not among them, so it holds its
        // neighbours together.
        const bool blank = c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
        Item item = Character(c, style, blank ? ItemKind::Blank : ItemKind::Glyph);
        if (!m_items.empty()) {
            const Item& previous = m_items.back();
            // Kerning is in units of one face at one size, so it applies only when both characters
            // share them. Sprites and newlines have no metrics and end the pairing.
            if (previous.metrics && previous.style.bold == style.bold && previous.style.size == style.size)
                item.kern =
                    static_cast<float>(m_font.Face(style.bold)
                                           .Kerning(previous.metrics->glyphIndex, item.metrics->glyphIndex)) *
                    item.scale;
        }
        m_items.push_back(item);
    }

    void AddSprite(const RichTextRun& run) {
        if (!m_sprites) return;
        const std::optional<InlineSpriteInfo> info = m_sprites(run);
        if (!info) return;
        Item item = Sized(m_font.Face(run.style.bold), run.style, ItemKind::Sprite);
        item.spriteId = info->id;
        // A sprite is as tall as the text around it, from descent to ascent: with 16 and -4 it is
        // 20 high, and an aspect of 1.5 makes it 30 wide.
        item.advance = (item.ascent - item.descent) * std::max(info->aspect, 0.0f);
        m_items.push_back(item);
    }

    Font& m_font;
    const InlineSpriteResolver& m_sprites;
    std::vector<Item> m_items;
};

float KernAt(const std::vector<Item>& items, std::size_t i, std::size_t lineBegin) {
    // The first item of a line ignores its kerning, because the item it was computed against sits
    // on the line before.
    return i > lineBegin ? items[i].kern : 0.0f;
}

// Width of items [begin, end) without trailing blanks.
float WidthOf(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    float x = 0.0f;
    float inked = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        x += KernAt(items, i, begin) + items[i].advance;
        // Blanks move x on but not the result, so advances of 10, 4, 10 and a final blank of 4
        // measure 24. Blanks between words still count.
        if (items[i].kind != ItemKind::Blank) inked = x;
    }
    return inked;
}

void Measure(const std::vector<Item>& items, Line& line) {
    line.width = WidthOf(items, line.begin, line.end);
    // An empty line has no items to measure, so the single item at metricsFrom lends it a height.
    const std::size_t from = line.begin == line.end ? line.metricsFrom : line.begin;
    const std::size_t to = line.begin == line.end ? line.metricsFrom + 1 : line.end;
    for (std::size_t i = from; i < to && i < items.size(); ++i) {
        line.ascent = std::max(line.ascent, items[i].ascent);
        line.descent = std::min(line.descent, items[i].descent);
        line.height = std::max(line.height, items[i].lineHeight);
    }
}

// Greedy breaking: items are added until one does not fit, then the line ends at its last blank,
// or right before that item if there is none. An infinite maxWidth leaves only the newlines as
// breaks.
std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth) {
    std::vector<Line> lines;
    const auto finish = [&](std::size_t begin, std::size_t end, std::size_t metricsFrom) {
        Line line;
        line.begin = begin;
        line.end = end;
        line.metricsFrom = std::min(metricsFrom, items.empty() ? 0 : items.size() - 1);
        Measure(items, line);
        lines.push_back(line);
    };
    std::size_t begin = 0;
    // The largest size_t stands for "no blank on this line yet".
    std::size_t lastBlank = std::numeric_limits<std::size_t>::max();
    float x = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == ItemKind::Newline) {
            finish(begin, i, i);
            begin = i + 1, x = 0.0f, lastBlank = std::numeric_limits<std::size_t>::max();
            continue;
        }
        // A blank never causes a break; it may hang over the edge, as trailing blanks are not
        // measured. Requiring i > begin puts at least one item on each line, so a box narrower
        // than a glyph still makes progress.
        if (item.kind != ItemKind::Blank && i > begin &&
            x + KernAt(items, i, begin) + item.advance > maxWidth + kSlack) {
            const bool atBlank = lastBlank != std::numeric_limits<std::size_t>::max();
            finish(begin, atBlank ? lastBlank : i, i);
            // The blank at the break belongs to neither line.
            begin = atBlank ? lastBlank + 1 : i;
            lastBlank = std::numeric_limits<std::size_t>::max();
            x = 0.0f;
            // The items after the blank move down to the new line, so their width is summed again,
            // now without kerning on the first.
            for (std::size_t j = begin; j < i; ++j)
                x += KernAt(items, j, begin) + items[j].advance;
            // For a limit of 50, take advances a 10, blank 4, b 10, c 10 and W 35. W breaks the
            // line at the blank, but b, c and W still need 55, so the lines become "a", "bc" and
            // "W".
            if (i > begin &&
                x + KernAt(items, i, begin) + item.advance > maxWidth + kSlack) { // the word is too wide
                finish(begin, i, i);
                begin = i, x = 0.0f;
            }
        }
        if (item.kind == ItemKind::Blank) lastBlank = i;
        x += KernAt(items, i, begin) + item.advance;
    }
    // Text ending in a newline gets a last empty line, sized by that newline. An empty item list
    // gives no lines at all.
    if (begin < items.size() || (!items.empty() && items.back().kind == ItemKind::Newline))
        finish(begin, items.size(), items.size() - 1);
    return lines;
}

Vector2 SizeOf(const std::vector<Line>& lines) {
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

// Shortens lines that are too wide for the box.
class Fitter {
public:
    Fitter(const std::vector<Item>& items, ItemBuilder& builder, float width)
        : m_items(items), m_builder(builder), m_width(width) {}

    // Drops items from the end of the line until it (and its ellipsis) fits.
    void Cut(Line& line, bool ellipsis) const {
        line.ellipsis.reset();
        if (ellipsis) {
            // Taken before the cut, so the ellipsis has the style of the line's original last
            // item, even if that item is then dropped.
            const std::size_t styleFrom = line.end > line.begin ? line.end - 1 : line.metricsFrom;
            line.ellipsis = m_builder.Character(kEllipsis, m_items[styleFrom].style, ItemKind::Glyph);
        }
        const float ellipsisWidth = line.ellipsis ? line.ellipsis->advance : 0.0f;
        // With a width of 50, an ellipsis of 10 and six items of 10, two items go and four remain.
        // The range can shrink to nothing, leaving just the ellipsis.
        while (line.end > line.begin &&
               WidthOf(m_items, line.begin, line.end) + ellipsisWidth > m_width + kSlack)
            --line.end;
        line.width = WidthOf(m_items, line.begin, line.end) + ellipsisWidth;
    }

private:
    const std::vector<Item>& m_items;
    ItemBuilder& m_builder;
    float m_width;
};

// Keeps the lines that fit the box when overflow is not allowed.
bool Truncate(std::vector<Line>& lines, const Fitter& fitter, TextOverflow overflow, Vector2 available) {
    // In this mode nothing is dropped and the result is not marked as truncated, however far the
    // text runs past the box.
    if (overflow == TextOverflow::Overflow) return false;
    bool truncated = false;
    float height = 0.0f;
    std::size_t kept = 0;
    // Stops at the first line that does not fit in full: a height of 50 takes two lines of 22. If
    // the first is already too tall, none are kept.
    while (kept < lines.size() && height + lines[kept].height <= available.y + kSlack)
        height += lines[kept++].height;
    if (kept < lines.size()) {
        lines.resize(kept);
        truncated = true;
        if (kept > 0 && overflow == TextOverflow::Ellipsis) fitter.Cut(lines.back(), true);
    }
    // Still needed for lines that breaking could not narrow, such as any line with wrapping off or
    // a single item wider than the box.
    for (Line& line : lines)
        if (line.width > available.x + kSlack) {
            fitter.Cut(line, overflow == TextOverflow::Ellipsis);
            truncated = true;
        }
    return truncated;
}

void Emit(const Item& item, Vector2 pen, int lineIndex, TextLayoutResult& result) {
    // Handled first because sprites have no metrics, which the code below reads. Only the alpha of
    // the text colour is applied.
    if (item.kind == ItemKind::Sprite) {
        const Color tint{1.0f, 1.0f, 1.0f, item.style.color.a}; // sprites keep their own colours
        result.sprites.push_back({item.spriteId, tint,
                                  Rect(pen.x, pen.y + item.descent, item.advance, item.ascent - item.descent),
                                  lineIndex});
        return;
    }
    // Blanks and glyphs without ink produce no quad; the caller still moves the pen past them.
    if (item.kind != ItemKind::Glyph || item.metrics->x1 <= item.metrics->x0) return;
    const GlyphMetrics& m = *item.metrics;
    const Rect quad = Rect::MinMaxRect(
        pen.x + static_cast<float>(m.x0) * item.scale, pen.y + static_cast<float>(m.y0) * item.scale,
        pen.x + static_cast<float>(m.x1) * item.scale, pen.y + static_cast<float>(m.y1) * item.scale);
    result.glyphs.push_back({item.codepoint, m.glyphIndex, item.style.bold, item.style.size, item.style.color,
                             item.style.hasColor, pen, quad, lineIndex});
}

} // namespace

TextLayoutResult TextLayout::Lay(Font& font, const std::vector<RichTextRun>& runs,
                                 const TextLayoutSettings& settings, const InlineSpriteResolver& sprites) {
    ItemBuilder builder(font, sprites);
    std::vector<Item> items = builder.Build(runs);
    const Vector4& m = settings.margins;
    const Vector2 available{std::max(settings.size.x - m.x - m.z, 0.0f),
                            std::max(settings.size.y - m.y - m.w, 0.0f)};
    std::vector<Line> lines =
        BreakLines(items, settings.wrapping ? available.x : std::numeric_limits<float>::infinity());
    Fitter fitter(items, builder, available.x);

    TextLayoutResult result;
    result.truncated = Truncate(lines, fitter, settings.overflow, available);
    // Measured after Truncate, so alignment works with the lines that are really shown.
    result.contentSize = SizeOf(lines);

    // Relies on the enum listing three rows of three. Right is 5: 5 % 3 is 2, giving 1.0 across,
    // and 5 / 3 is 1, giving 0.5 down.
    const auto alignment = static_cast<int>(settings.alignment);
    const float horizontal = static_cast<float>(alignment % 3) * 0.5f;
    const float vertical = static_cast<float>(alignment / 3) * 0.5f;
    // The box has y up, so lines start high and go down. With a height of 100, margins of 10 and
    // content of 40, bottom alignment starts at 100 - 10 - 40 = 50 and ends at 10, on the lower
    // margin. Content taller than the room makes the difference negative, so centred text spills
    // out equally above and below.
    float top = settings.size.y - m.y - (available.y - result.contentSize.y) * vertical;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const int index = static_cast<int>(l);
        const float x = m.x + (available.x - line.width) * horizontal;
        // The tallest ascent in the line sets one baseline for all its items, so mixed sizes line
        // up.
        const float baseline = top - line.ascent;
        result.lines.push_back({x, baseline, top, line.height, line.width});
        float pen = x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Kerning shifts the pen before the item is drawn, the advance after it, in the same
            // order in which the widths were summed.
            pen += KernAt(items, i, line.begin);
            Emit(items[i], {pen, baseline}, index, result);
            pen += items[i].advance;
        }
        if (line.ellipsis) Emit(*line.ellipsis, {pen, baseline}, index, result);
        top -= line.height;
    }
    return result;
}

Vector2 TextLayout::Measure(Font& font, const std::vector<RichTextRun>& runs, float maxWidth,
                            const InlineSpriteResolver& sprites) {
    ItemBuilder builder(font, sprites);
    const std::vector<Item> items = builder.Build(runs);
    // Uses the same items and breaks as Lay but skips Truncate, so the result may be larger than a
    // box that would cut the text. To match the wrapping in Lay, pass the box width less the left
    // and right margins.
    return SizeOf(BreakLines(items, maxWidth > 0.0f ? maxWidth : std::numeric_limits<float>::infinity()));
}

} // namespace Fernix::Platform
