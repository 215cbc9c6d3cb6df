#pragma once
// How a material looks to the renderer: its "_Color", its "_EmissionColor" (added on top, so an
// animated emission pulses), its main texture, and from its shader's name whether light falls on
// it and whether it is see-through.

#include "desktop/render/MeshDrawer.h"

namespace Fernix::Platform {
class Material;
}

namespace Fernix::Desktop {

class TextureCache;

// None draws plain white, lit.
SurfaceLook LookOf(const Platform::Material* material, TextureCache& textures);

} // namespace Fernix::Desktop
