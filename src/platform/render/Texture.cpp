/*
 * Holds texture sizes and creates render textures, with SetSize as the one check on dimensions.
 */
#include "platform/render/Texture.h"

#include <stdexcept>
#include <string>

namespace Fernix::Platform {

void Texture::Describe(TypeBuilder<Texture>& t) {
    t.Name("Texture").Base<Asset>();
    t.Field("width", &Texture::m_width);
    t.Field("height", &Texture::m_height);
}

void Texture::SetSize(int width, int height) {
    // Both values are checked before either is stored, so a rejected call leaves the old size in
    // place.
    if (width < 1 || height < 1)
        throw std::invalid_argument("A texture needs a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    m_width = width;
    m_height = height;
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& t) {
    t.Name("RenderTexture").Base<Texture>();
    t.Field("depth", &RenderTexture::m_depth);
}

RenderTexture* RenderTexture::Create(int width, int height, int depthBits) {
    auto* texture = Asset::Create<RenderTexture>();
    try {
        texture->SetSize(width, height);
    } catch (...) {
        // The asset already exists when its size is checked, so a failed creation has to destroy
        // it before passing the error on.
        Object::DestroyImmediate(texture);
        throw;
    }
    texture->m_depth = depthBits;
    return texture;
}

} // namespace Fernix::Platform
