/*
 * Describes the named parts of one texture and turns them into sprites on demand. A name is first
 * resolved to an index by IndexOf. GetSprite then builds the sprite for that index once and keeps
 * it in m_made, which runs parallel to the entries.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/reflection/MathTypes.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<SpriteAtlasEntry>& t) {
    t.Name("SpriteAtlasEntry");
    t.Field("name", &SpriteAtlasEntry::name).Field("rect", &SpriteAtlasEntry::rect);
    t.Field("pivot", &SpriteAtlasEntry::pivot).Field("border", &SpriteAtlasEntry::border);
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& t) {
    t.Name("SpriteAtlas").Base<Asset>();
    t.Field("texture", &SpriteAtlas::m_texture);
    t.Field("sprites", &SpriteAtlas::m_sprites);
    t.Field("pixelsPerUnit", &SpriteAtlas::m_pixelsPerUnit);
}

SpriteAtlas* SpriteAtlas::Create(Texture2D* texture, std::vector<SpriteAtlasEntry> entries,
                                 float pixelsPerUnit) {
    auto* atlas = Asset::Create<SpriteAtlas>();
    if (texture) atlas->SetName(texture->Name());
    atlas->m_texture = texture;
    atlas->m_sprites = std::move(entries);
    atlas->m_pixelsPerUnit = pixelsPerUnit;
    return atlas;
}

Texture2D* SpriteAtlas::GetTexture() const {
    return m_texture.Get();
}

// Scans in entry order, so when two entries share a name the earlier one wins.
int SpriteAtlas::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_sprites.size(); ++i)
        if (m_sprites[i].name == name) return static_cast<int>(i);
    return -1;
}

Sprite* SpriteAtlas::GetSprite(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    // m_made is not a reflected field, so an atlas filled from content starts with it empty;
    // growing it here gives each entry a slot at its own index.
    if (m_made.size() < m_sprites.size()) m_made.resize(m_sprites.size());
    Ref<Sprite>& made = m_made[static_cast<std::size_t>(index)];
    if (!made) {
        const SpriteAtlasEntry& entry = m_sprites[static_cast<std::size_t>(index)];
        made = Sprite::Create(m_texture.Get(), entry.rect, entry.pivot, m_pixelsPerUnit, entry.border);
        made->SetName(entry.name);
    }
    return made.Get();
}

} // namespace Fernix::Platform
