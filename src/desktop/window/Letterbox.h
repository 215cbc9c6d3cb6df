#pragma once
// Where the portrait game picture sits in a window of any shape, and where a point of the window
// lands in the game. The picture keeps its proportions, centred, with bars on the spare sides.
// Window points are SDL's (origin top-left, window units); drawable pixels may be more of them on
// a high-DPI screen; game pixels have their origin bottom-left, y up, as the engine reports them.

#include "platform/math/Vector2.h"

#include <optional>

namespace Fernix::Desktop {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle of drawable pixels, origin bottom-left as OpenGL counts them.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

class Letterbox {
public:
    // Sizes must be positive (std::invalid_argument otherwise).
    Letterbox(PixelSize game, PixelSize window, PixelSize drawable);

    const Viewport& Picture() const { return m_picture; }
    PixelSize Game() const { return m_game; }
    PixelSize Window() const { return m_window; }
    PixelSize Drawable() const { return m_drawable; }

    // The game pixel under a window point, or none when the point is on a bar.
    std::optional<Platform::Vector2> ToGame(Platform::Vector2 windowPoint) const;
    // The same, with points on a bar moved to the nearest edge of the picture (drags that leave it).
    Platform::Vector2 ToGameClamped(Platform::Vector2 windowPoint) const;

private:
    Platform::Vector2 ToGameUnclamped(Platform::Vector2 windowPoint) const;

    PixelSize m_game;
    PixelSize m_window;
    PixelSize m_drawable;
    Viewport m_picture;
};

} // namespace Fernix::Desktop
