#pragma once
// The GPU side of the model's textures: the pixels of every picture drawn, a render target for
// every render texture a camera draws into or an image shows, and the coverage texture of every
// glyph atlas text is drawn from. Entries follow the model's size and version. A picture or a
// render target stays as long as its model does: making one again is what costs (a software
// renderer stalls the frame to build mipmaps), so one that merely went unseen is kept. Glyph
// atlases, known only by address, go when unused for a while.

#include "desktop/gl/RenderTarget.h"
#include "platform/objects/Ref.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Fernix::Platform {
class GlyphAtlas;
class RenderTexture;
class Texture;
class Texture2D;
} // namespace Fernix::Platform

namespace Fernix::Desktop {

class TextureCache {
public:
    RenderTarget& TargetOf(const Platform::RenderTexture& texture);
    // What to sample for a model texture; none for none.
    const Texture* Find(const Platform::Texture* texture);
    const Texture& GlyphsOf(const Platform::GlyphAtlas& atlas);
    // None for a picture without pixels.
    const Texture* PixelsOf(const Platform::Texture2D& texture);
    bool Holds(const Platform::Texture2D& texture) const;
    // Gives up to `most` pictures alive that have no GPU copy yet their copy, a few each frame from
    // start-up on, so that by the time one is shown its copy is there (making one mid-frame waits
    // for the drawing so far) without holding the first frame back for all of them.
    void UploadNewPictures(std::size_t most);
    void EndFrame();

private:
    // Pixels of the model as they are now.
    struct Source {
        PixelSize size;
        TextureFormat format;
        TextureSampling sampling;
        const std::vector<std::uint8_t>& pixels;
        std::uint64_t version;
    };
    struct Uploaded {
        // Brings the GPU copy up to the source's version.
        const Texture& Follow(const Source& source);

        std::unique_ptr<Texture> texture;
        std::uint64_t version = 0;
    };
    struct Target {
        Platform::Ref<const Platform::RenderTexture> model;
        std::unique_ptr<RenderTarget> target;
    };
    struct Picture {
        Platform::Ref<const Platform::Texture2D> model;
        Uploaded gpu;
    };
    struct Glyphs {
        Uploaded gpu;
        int lastFrame = 0;
    };

    std::unordered_map<std::uint64_t, Target> m_targets;              // by instance id
    std::unordered_map<std::uint64_t, Picture> m_pictures;            // by instance id
    std::unordered_map<const Platform::GlyphAtlas*, Glyphs> m_glyphs; // an atlas lives with its font
    int m_frame = 0;
};

} // namespace Fernix::Desktop
