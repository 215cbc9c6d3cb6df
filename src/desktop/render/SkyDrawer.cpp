/*
 * Fills the viewport with one four-corner strip, blended between two colours whose alpha is
 * ignored.
 */
#include "desktop/render/SkyDrawer.h"

#include "desktop/render/Shaders.h"

namespace Fernix::Desktop {

SkyDrawer::SkyDrawer()
    : m_program("sky", Shaders::kSkyVertex, Shaders::kSkyFragment), m_noVertices(MakeGlVertexArray()) {}

void SkyDrawer::Draw(Platform::Color horizon, Platform::Color top) {
    m_program.Use();
    m_program.Set("uHorizon", horizon.r, horizon.g, horizon.b);
    m_program.Set("uTop", top.r, top.g, top.b);
    // A core profile needs a vertex array bound to draw, even when no attribute is read.
    glBindVertexArray(m_noVertices.Get());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

} // namespace Fernix::Desktop
