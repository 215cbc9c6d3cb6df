/*
 * Boils a material down to the few values the draw calls use. The result is a plain value worked
 * out afresh on each call, so a changed colour shows at the next draw.
 */
#include "desktop/render/MaterialLook.h"

#include "desktop/render/TextureCache.h"
#include "platform/render/Material.h"

#include <string_view>

namespace Fernix::Desktop {

namespace {

using Platform::Material;

bool Names(const std::string& shader, std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words)
        if (shader.find(word) != std::string::npos) return true;
    return false;
}

} // namespace

SurfaceLook LookOf(const Material* material, TextureCache& textures) {
    SurfaceLook look;
    if (!material) return look;
    const std::string& shader = material->Shader();
    if (material->HasProperty(Material::kMainColor)) look.color = material->MainColor();
    if (material->HasProperty(Material::kEmissionColor))
        look.emission = material->GetColor(Material::kEmissionColor);
    look.texture = textures.Find(material->MainTexture());
    look.unlit = Names(shader, {"Unlit", "Sprites", "UI/", "Particles", "Skybox"});
    // Shader names containing Particles or Sprites count as see-through even at full alpha, while
    // "Unlit" alone does not: there the alpha decides, 0.5 being see-through and 1 opaque.
    look.transparent =
        look.color.a < 0.999f || Names(shader, {"Transparent", "Fade", "Particles", "Sprites"});
    return look;
}

} // namespace Fernix::Desktop
