#pragma once
// Adds laid-out text to a batch as glyph quads from the font's glyph atlas. Glyphs are baked at
// the size they cover in the picture (crisp on high-DPI screens); the atlas goes to the GPU again
// whenever it changed.

#include "desktop/render/FlatBatch.h"
#include "platform/text/TextLayout.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Fernix::Desktop {

class TextDrawer {
public:
    // `boxToCanvas` takes the layout's box coordinates (origin bottom-left, y up) to the batch's;
    // `pixelsPerUnit` is how many picture pixels one box unit covers; `tint` multiplies the
    // glyph colours (a canvas group's fade, for one).
    void Add(FlatBatch& batch, Platform::Font& font, const Platform::TextLayoutResult& layout,
             const Platform::Matrix4x4& boxToCanvas, float pixelsPerUnit, Platform::Color tint);

private:
    struct AtlasTexture {
        std::unique_ptr<Texture> texture;
        std::uint64_t version = 0;
    };
    const Texture& AtlasOf(FlatBatch& batch, Platform::Font& font);

    std::unordered_map<std::uint64_t, AtlasTexture> m_atlases; // by the font's instance id
};

} // namespace Fernix::Desktop
