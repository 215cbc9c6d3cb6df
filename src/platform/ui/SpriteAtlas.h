#pragma once
// A sprite sheet: one texture and its named parts. Texts show these inline through
// <sprite name="…"> and <sprite=N> (N counts entries from 0).
// {"type": "SpriteAtlas", "fields": {"texture": "sprites/sheet", "sprites": [
//     {"name": "premium_sprite", "rect": {"x": 0, "y": 0, "width": 64, "height": 64}}]}}

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class Sprite;
class Texture2D;

struct SpriteAtlasEntry {
    std::string name;
    Rect rect; // pixels, y up
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
};
void Describe(TypeBuilder<SpriteAtlasEntry>& t);

class SpriteAtlas : public Asset {
    FERNIX_REFLECTED(SpriteAtlas)
public:
    static SpriteAtlas* Create(Texture2D* texture, std::vector<SpriteAtlasEntry> entries,
                               float pixelsPerUnit = 100.0f);

    Texture2D* GetTexture() const;
    int Count() const { return static_cast<int>(m_sprites.size()); }
    // -1 when no entry has the name.
    int IndexOf(std::string_view name) const;
    // The sprite of an entry, made on first request; none when there is no such entry.
    Sprite* GetSprite(int index);
    Sprite* GetSprite(std::string_view name) { return GetSprite(IndexOf(name)); }

    static void Describe(TypeBuilder<SpriteAtlas>& t);

private:
    Ref<Texture2D> m_texture;
    std::vector<SpriteAtlasEntry> m_sprites;
    float m_pixelsPerUnit = 100.0f;
    std::vector<Ref<Sprite>> m_made;
};

} // namespace Fernix::Platform
