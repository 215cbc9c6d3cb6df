/*
 * Stores a material's values in one name-to-value map per kind, with shader keywords in a separate
 * list. Colours, floats and textures are read and written through two shared helpers, and integers
 * travel through the float map. Since the maps are independent, one name can hold a colour, a
 * float and a texture at once.
 */
#include "platform/render/Material.h"

#include "platform/math/Mathf.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

template <class Map, class Value> Value Lookup(const Map& map, std::string_view name, Value missing) {
    const auto it = map.find(name);
    // The value is returned by copy, and a miss never inserts an entry, so reading a property
    // leaves HasProperty unchanged.
    return it == map.end() ? missing : Value(it->second);
}

template <class Map, class Value> void Store(Map& map, std::string_view name, Value value) {
    // The maps compare with std::less<>, so the view is searched as it is and a std::string is
    // built only for a new key.
    const auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}

} // namespace

void Material::Describe(TypeBuilder<Material>& t) {
    t.Name("Material").Base<Asset>();
    t.Field("shader", &Material::m_shader);
    t.Field("colors", &Material::m_colors);
    t.Field("floats", &Material::m_floats);
    t.Field("textures", &Material::m_textures);
    t.Field("keywords", &Material::m_keywords);
}

Material* Material::Create(std::string shader) {
    auto* material = Asset::Create<Material>();
    material->m_shader = std::move(shader);
    // Without this entry MainColor() would read as clear.
    material->SetMainColor(Color::white);
    return material;
}

Color Material::GetColor(std::string_view name) const {
    return Lookup(m_colors, name, Color::clear);
}
void Material::SetColor(std::string_view name, Color color) {
    Store(m_colors, name, color);
}
float Material::GetFloat(std::string_view name) const {
    return Lookup(m_floats, name, 0.0f);
}
void Material::SetFloat(std::string_view name, float value) {
    Store(m_floats, name, value);
}
int Material::GetInt(std::string_view name) const {
    // Rounds rather than truncates, so a stored 2.9 reads as 3.
    return static_cast<int>(Mathf::Round(GetFloat(name)));
}
void Material::SetInt(std::string_view name, int value) {
    // A float holds every whole number only up to 16777216; 16777217 reads back as 16777216.
    SetFloat(name, static_cast<float>(value));
}

Texture* Material::GetTexture(std::string_view name) const {
    return Lookup(m_textures, name, Ref<Texture>()).Get();
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    Store(m_textures, name, Ref<Texture>(texture));
}

bool Material::HasProperty(std::string_view name) const {
    return m_colors.contains(name) || m_floats.contains(name) || m_textures.contains(name);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling twice keeps a single entry, at its first position.
    if (!IsKeywordEnabled(keyword)) m_keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every match, and does nothing if the keyword is absent.
    std::erase(m_keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

} // namespace Fernix::Platform
