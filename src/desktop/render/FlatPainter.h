#pragma once
// 2D drawing for what the host paints over the game itself: rectangles, rounded rectangles and
// discs with smooth edges, and plain text in DejaVu through the engine's text layout and glyph
// atlas. A frame's painting is collected first and then handed to the batch in the order it was
// painted, since baking a glyph may change the atlas texture that earlier text draws from.

#include "desktop/gl/Texture.h"
#include "desktop/render/FlatBatch.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/text/TextLayout.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Fernix::Desktop {

class TextureCache;

struct TextLook {
    float size = 18.0f; // in the units painted in
    bool bold = false;
    Platform::Color color = Platform::Color::white;
    Platform::TextAlignment alignment = Platform::TextAlignment::Center;
};

class FlatPainter {
public:
    FlatPainter();

    // Starts a frame's painting; `pixelsPerUnit` screen pixels show one unit of the coordinates
    // painted in, so glyphs are baked at the size they take on screen.
    void Begin(float pixelsPerUnit);
    void Fill(const Platform::Rect& rect, Platform::Color color);
    // The radius is clamped to half the shorter side.
    void RoundedFill(const Platform::Rect& rect, float radius, Platform::Color color);
    void Disc(const Platform::Rect& bounds, Platform::Color color);
    // One line, placed in the box by the look's alignment; what overflows the box still shows.
    void Text(std::string_view text, const Platform::Rect& box, const TextLook& look);
    // The width the text takes painted in the look.
    static float TextWidth(std::string_view text, const TextLook& look);
    // False when the glyph atlas started over since Begin: the frame must be painted again.
    bool Complete() const;
    // Into the batch, which the caller has begun.
    void DrawInto(FlatBatch& batch, TextureCache& textures) const;

private:
    struct Layer {
        bool text = false;
        std::vector<FlatVertex> vertices;
    };

    std::vector<FlatVertex>& LayerOf(bool text);
    void Quad(const Platform::Rect& rect, const Platform::Rect& uv, Platform::Color color);

    Texture m_disc;
    std::vector<Layer> m_layers;
    float m_pixelsPerUnit = 1.0f;
    std::uint64_t m_atlasGeneration = 0;
};

} // namespace Fernix::Desktop
