#pragma once
// A material: a shader name and named properties (colours, floats, textures) with shader keywords.
// "_Color" is the main colour and "_MainTex" the main texture, as the engine names them.

#include "platform/math/Color.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"
#include "platform/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class Material final : public Asset {
    FERNIX_REFLECTED(Material)
public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    // A new material for a shader; its colour starts white.
    static Material* Create(std::string shader);

    const std::string& Shader() const { return m_shader; }

    // Missing properties read as clear black, 0 and none.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* texture);
    // A property of any kind by that name.
    bool HasProperty(std::string_view name) const;

    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color color) { SetColor(kMainColor, color); }
    Texture* MainTexture() const { return GetTexture(kMainTexture); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return m_keywords; }

    const std::map<std::string, Color, std::less<>>& Colors() const { return m_colors; }

    static void Describe(TypeBuilder<Material>& t);

private:
    std::string m_shader = "Standard";
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::vector<std::string> m_keywords;
};

} // namespace Fernix::Platform
