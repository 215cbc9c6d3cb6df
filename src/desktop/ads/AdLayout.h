#pragma once
// Where the emulated ads sit in the game picture, in game pixels (origin bottom-left, y up). They
// are laid out for a picture 360 wide and scaled with its width, so a 720 × 1280 game shows them
// twice as large; heights follow the picture's centre and edges. Drawing and the ✕'s hit test
// both read it.

#include "desktop/window/Letterbox.h"
#include "platform/ads/AdNetwork.h"
#include "platform/math/Rect.h"

namespace Fernix::Desktop {

class AdLayout {
public:
    // Game sizes must be positive (std::invalid_argument otherwise).
    explicit AdLayout(PixelSize game);

    // Game pixels to one pixel of the 360-wide layout.
    float Unit() const { return m_unit; }
    Platform::Rect Screen() const;

    Platform::Rect Banner(Platform::BannerPosition position) const;
    // The room for the banner's badge, which takes as much of it as its text needs.
    Platform::Rect BannerBadge(Platform::BannerPosition position) const;
    // The rest of the banner, right of the badge it has.
    Platform::Rect BannerText(Platform::BannerPosition position, const Platform::Rect& badge) const;

    // The full-screen ad, top to bottom. The badge's room, as the banner's.
    Platform::Rect Badge() const;
    Platform::Rect CloseButton() const;
    // Larger than the button, so a click near it counts.
    Platform::Rect CloseTarget() const;
    Platform::Rect Video() const;
    Platform::Rect Title() const;
    Platform::Rect Detail() const;
    Platform::Rect Status() const;
    Platform::Rect Progress() const;

private:
    // A rectangle given in layout pixels.
    Platform::Rect Scaled(float x, float y, float width, float height) const;

    float m_width;
    float m_height;
    float m_unit;
};

} // namespace Fernix::Desktop
