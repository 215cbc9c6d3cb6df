#pragma once
// Glyph coverage baked on demand into one 8-bit texture for the renderer. Glyphs are packed on
// shelves; a full atlas grows, and past its largest size starts over (Version tells the
// renderer to upload again, Generation that earlier placements are gone).

#include "platform/math/Rect.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Fernix::Platform {

class FontFace;

struct AtlasGlyph {
    Rect uv;   // normalised, y down from the top row of the atlas
    Rect quad; // pixels from the pen on the baseline, y up
    bool empty = true;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 256, int maximumSize = 4096);

    // `faceId` tells faces of one font apart (regular 0, bold 1).
    AtlasGlyph Get(FontFace& face, int faceId, int glyphIndex, int pixelsPerEm);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint8_t>& Coverage() const { return m_coverage; }
    std::uint64_t Version() const { return m_version; }
    std::uint64_t Generation() const { return m_generation; }
    std::size_t GlyphCount() const { return m_glyphs.size(); }

private:
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0;
    };

    bool Reserve(int width, int height, int& x, int& y);
    void Grow();
    void Clear();
    AtlasGlyph Describe(const Placement& placement) const;

    int m_width;
    int m_height;
    int m_maximumSize;
    std::vector<std::uint8_t> m_coverage;
    std::unordered_map<std::uint64_t, Placement> m_glyphs;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    std::uint64_t m_version = 0;
    std::uint64_t m_generation = 0;
};

} // namespace Fernix::Platform
