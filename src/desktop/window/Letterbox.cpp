/*
 * Scales the game picture to the largest centred rectangle that fits the drawable and converts
 * window points into game coordinates. The constructor checks the sizes and computes the rectangle
 * once. Both public conversions go through ToGameUnclamped and differ only in how they treat a
 * point outside the picture.
 */
#include "desktop/window/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Desktop {

namespace {

void CheckPositive(PixelSize size, const char* what) {
    if (size.width <= 0 || size.height <= 0)
        throw std::invalid_argument(
            fmt::format("{} size must be positive, got {}x{}", what, size.width, size.height));
}

Viewport Fit(PixelSize game, PixelSize drawable) {
    // The smaller ratio makes both sides fit: 720x1280 in 1920x1080 gives min(2.667, 0.84375), so
    // a 608x1080 picture at x 656, y 0. The minimum of 1 below matters because ToGameUnclamped
    // divides by the picture's sides.
    const double scale = std::min(static_cast<double>(drawable.width) / game.width,
                                  static_cast<double>(drawable.height) / game.height);
    const int width = std::max(1, static_cast<int>(std::lround(game.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(game.height * scale)));
    return {(drawable.width - width) / 2, (drawable.height - height) / 2, width, height};
}

} // namespace

Letterbox::Letterbox(PixelSize game, PixelSize window, PixelSize drawable)
    : m_game(game), m_window(window), m_drawable(drawable) {
    // The checks must precede Fit, which divides by the game size.
    CheckPositive(game, "game");
    CheckPositive(window, "window");
    CheckPositive(drawable, "drawable");
    m_picture = Fit(game, drawable);
}

Platform::Vector2 Letterbox::ToGameUnclamped(Platform::Vector2 windowPoint) const {
    const float pixelX = windowPoint.x * m_drawable.width / m_window.width;
    // Turns y from top-down to bottom-up: y 270 in a 540-high window with a 1080-high drawable
    // becomes 1080 - 540 = 540.
    const float pixelYFromBottom = m_drawable.height - windowPoint.y * m_drawable.height / m_window.height;
    return {(pixelX - m_picture.x) * m_game.width / m_picture.width,
            (pixelYFromBottom - m_picture.y) * m_game.height / m_picture.height};
}

std::optional<Platform::Vector2> Letterbox::ToGame(Platform::Vector2 windowPoint) const {
    const Platform::Vector2 game = ToGameUnclamped(windowPoint);
    // All four edges count as inside, so x can equal the game width itself.
    const bool inside = game.x >= 0 && game.y >= 0 && game.x <= m_game.width && game.y <= m_game.height;
    return inside ? std::optional(game) : std::nullopt;
}

Platform::Vector2 Letterbox::ToGameClamped(Platform::Vector2 windowPoint) const {
    const Platform::Vector2 game = ToGameUnclamped(windowPoint);
    return {std::clamp(game.x, 0.0f, static_cast<float>(m_game.width)),
            std::clamp(game.y, 0.0f, static_cast<float>(m_game.height))};
}

} // namespace Fernix::Desktop
