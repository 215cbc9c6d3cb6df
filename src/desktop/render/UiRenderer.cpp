/*
 * Draws the UI as one ordered list of commands over whatever the target already holds. Render
 * builds the list, sets blending and a screen-sized projection, then turns each visible command
 * into tinted triangles for the shared batch. Later commands cover earlier ones, so their order
 * must be kept.
 */
#include "desktop/render/UiRenderer.h"

#include "desktop/render/TextureCache.h"
#include "platform/render/Material.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <vector>

namespace Fernix::Desktop {

namespace {

using Platform::UiDrawCommand;

// A graphic's material tints it by its main colour.
Platform::Color TintOf(const Platform::Material* material) {
    // White is the neutral tint: without a material or a main colour, the vertex colours pass
    // through unchanged.
    return material && material->HasProperty(Platform::Material::kMainColor) ? material->MainColor()
                                                                             : Platform::Color::white;
}

// Nothing the blending can show: a software renderer would still blend every pixel it covers,
// and hidden full-screen layers (a flash at rest, faded titles) cover the whole window.
bool DrawsNothing(const Platform::UiMesh& mesh, Platform::Color tint) {
    // Either a tint or vertices without alpha are enough to skip a command; a mesh with no
    // vertices counts as nothing too.
    if (tint.a <= 0.0f) return true;
    return std::none_of(mesh.vertices.begin(), mesh.vertices.end(),
                        [](const Platform::UiVertex& v) { return v.color.a > 0.0f; });
}

// The batch takes plain triangles, so shared corners are written out again: a quad of 4 vertices
// and 6 indices becomes 6 vertices.
std::vector<FlatVertex> Triangles(const Platform::UiMesh& mesh, Platform::Color tint) {
    std::vector<FlatVertex> vertices;
    vertices.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) continue;
        const Platform::UiVertex& v = mesh.vertices[index];
        vertices.push_back(FlatVertex::At({v.position.x, v.position.y, 0.0f}, v.uv, v.color * tint));
    }
    return vertices;
}

} // namespace

// Glyphs take precedence over a texture when a command carries both.
const Texture* UiRenderer::TextureOf(const UiDrawCommand& command) {
    if (command.glyphs) return &m_textures.GlyphsOf(*command.glyphs);
    return m_textures.Find(command.texture);
}

void UiRenderer::Render(int screenWidth, int screenHeight) {
    const std::vector<UiDrawCommand> commands = Platform::UiDrawList::Build();
    if (commands.empty()) return;
    // Without the depth test, list order alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one screen pixel, with the origin at the bottom left and y pointing up.
    m_batch.Begin(Platform::Matrix4x4::Ortho(0, static_cast<float>(screenWidth), 0,
                                             static_cast<float>(screenHeight), -1, 1));
    for (const UiDrawCommand& command : commands) {
        const Platform::Color tint = TintOf(command.material);
        if (DrawsNothing(command.mesh, tint)) continue;
        // The batch keeps its clip between commands, so one without a rectangle must clear the
        // previous one's.
        if (command.clipRect)
            m_batch.SetClip(*command.clipRect);
        else
            m_batch.ClearClip();
        m_batch.AddTriangles(TextureOf(command), Triangles(command.mesh, tint));
    }
    m_batch.Flush();
    glDisable(GL_BLEND);
}

} // namespace Fernix::Desktop
