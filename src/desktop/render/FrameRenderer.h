#pragma once
// Draws one frame of the game into the game picture, then shows it letterboxed in the window.

#include "desktop/gl/RenderTarget.h"

#include <memory>

namespace Fernix::Desktop {

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    // The scene and UI as they are now, into a picture of the letterbox's size.
    void Render(const Letterbox& letterbox);
    // The picture centred in the window with black bars.
    void Present(const Letterbox& letterbox) const;

    const RenderTarget& Frame() const { return *m_frame; }

private:
    void EnsureFrameSize(PixelSize size);

    std::unique_ptr<RenderTarget> m_frame;
};

} // namespace Fernix::Desktop
