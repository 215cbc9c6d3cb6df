#pragma once
// The GPU side of the model's textures: a render target for every render texture a camera draws
// into or an image shows. Entries follow the model's size, and go when unused for a while.

#include "desktop/gl/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Fernix::Platform {
class RenderTexture;
class Texture;
} // namespace Fernix::Platform

namespace Fernix::Desktop {

class TextureCache {
public:
    RenderTarget& TargetOf(const Platform::RenderTexture& texture);
    // What to sample for a model texture; none for none.
    const Texture* Find(const Platform::Texture* texture);
    void EndFrame();

private:
    struct Target {
        std::unique_ptr<RenderTarget> target;
        int lastFrame = 0;
    };

    std::unordered_map<std::uint64_t, Target> m_targets; // by instance id
    int m_frame = 0;
};

} // namespace Fernix::Desktop
