#include "desktop/render/TextureCache.h"

#include "platform/render/Texture.h"

namespace Fernix::Desktop {

namespace {
constexpr int kFramesKept = 120;
}

RenderTarget& TextureCache::TargetOf(const Platform::RenderTexture& texture) {
    Target& entry = m_targets[texture.InstanceId()];
    const PixelSize size{texture.Width(), texture.Height()};
    if (!entry.target || entry.target->Size() != size) {
        entry.target = std::make_unique<RenderTarget>(size);
        entry.target->Clear();
    }
    entry.lastFrame = m_frame;
    return *entry.target;
}

const Texture* TextureCache::Find(const Platform::Texture* texture) {
    if (const auto* target = dynamic_cast<const Platform::RenderTexture*>(texture))
        return &TargetOf(*target).Colour();
    return nullptr;
}

void TextureCache::EndFrame() {
    ++m_frame;
    std::erase_if(m_targets,
                  [this](const auto& entry) { return m_frame - entry.second.lastFrame > kFramesKept; });
}

} // namespace Fernix::Desktop
