#pragma once
// The backdrop of a camera that clears to its sky: a gradient from the horizon up.

#include "desktop/gl/ShaderProgram.h"
#include "platform/math/Color.h"

namespace Fernix::Desktop {

class SkyDrawer {
public:
    SkyDrawer();
    void Draw(Platform::Color horizon, Platform::Color top);

private:
    ShaderProgram m_program;
    GlVertexArray m_noVertices; // the corners come from the vertex number
};

} // namespace Fernix::Desktop
