#pragma once
// Textures as the model knows them: a size in pixels. A render texture is one a camera can draw
// into (a desktop renderer gives it GPU storage; raw images show it).

#include "platform/objects/Asset.h"

namespace Fernix::Platform {

class Texture : public Asset {
    FERNIX_REFLECTED(Texture)
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Both above zero (std::invalid_argument otherwise).
    void SetSize(int width, int height);

    static void Describe(TypeBuilder<Texture>& t);

private:
    int m_width = 256;
    int m_height = 256;
};

class RenderTexture final : public Texture {
    FERNIX_REFLECTED(RenderTexture)
public:
    // A new render texture of that size (std::invalid_argument for sizes below one).
    static RenderTexture* Create(int width, int height, int depthBits = 24);

    int Depth() const { return m_depth; }

    static void Describe(TypeBuilder<RenderTexture>& t);

private:
    int m_depth = 24;
};

} // namespace Fernix::Platform
