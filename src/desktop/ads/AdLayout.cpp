/*
 * Computes the rectangles of the emulated ads from the game picture's size. Most are given in
 * layout pixels and multiplied by m_unit in Scaled; others are derived from a rectangle that is
 * already scaled, so their offsets carry m_unit themselves. Title, Detail and Status hang below
 * the video in a chain, so moving the video moves all three.
 */
#include "desktop/ads/AdLayout.h"

#include <stdexcept>

namespace Fernix::Desktop {

namespace {

using Platform::BannerPosition;
using Platform::Rect;

constexpr float kLayoutWidth = 360.0f;
constexpr float kMargin = 20.0f;
constexpr float kBannerWidth = 320.0f;
constexpr float kBannerHeight = 50.0f;
constexpr float kCloseSize = 40.0f;
constexpr float kCloseReach = 12.0f;
constexpr float kVideoHeight = 176.0f; // 16:9 across the picture's margins
constexpr float kVideoAboveCentre = 60.0f;

} // namespace

// m_unit is computed from m_width, so m_width must stay declared before it in the class. The size
// check also keeps m_unit above zero, which the divisions by it below rely on.
AdLayout::AdLayout(PixelSize game)
    : m_width(static_cast<float>(game.width)), m_height(static_cast<float>(game.height)),
      m_unit(m_width / kLayoutWidth) {
    if (game.width <= 0 || game.height <= 0) throw std::invalid_argument("An ad layout needs a game picture");
}

Rect AdLayout::Scaled(float x, float y, float width, float height) const {
    return {x * m_unit, y * m_unit, width * m_unit, height * m_unit};
}

Rect AdLayout::Screen() const {
    return {0.0f, 0.0f, m_width, m_height};
}

Rect AdLayout::Banner(BannerPosition position) const {
    // Dividing the height by m_unit gives it in layout pixels. For 720 × 1280 the unit is 2 and
    // the height 640, so a top banner starts at 590, which Scaled turns into 1180.
    const float y = position == BannerPosition::TopCenter ? m_height / m_unit - kBannerHeight : 0.0f;
    return Scaled((kLayoutWidth - kBannerWidth) / 2.0f, y, kBannerWidth, kBannerHeight);
}

Rect AdLayout::BannerBadge(BannerPosition position) const {
    const Rect banner = Banner(position);
    return {banner.x + 12.0f * m_unit, banner.Center().y - 12.0f * m_unit, 72.0f * m_unit, 24.0f * m_unit};
}

Rect AdLayout::BannerText(BannerPosition position, const Rect& badge) const {
    const Rect banner = Banner(position);
    const float left = badge.XMax() + 12.0f * m_unit;
    return Rect::MinMaxRect(left, banner.YMin(), banner.XMax() - 12.0f * m_unit, banner.YMax());
}

Rect AdLayout::CloseButton() const {
    const float top = m_height / m_unit - kMargin;
    // At 720 × 1280 this is x 300, y 580 in layout pixels, an 80-pixel square at (600, 1160) in
    // the game picture.
    return Scaled(kLayoutWidth - kMargin - kCloseSize, top - kCloseSize, kCloseSize, kCloseSize);
}

Rect AdLayout::CloseTarget() const {
    const Rect button = CloseButton();
    const float reach = kCloseReach * m_unit;
    // The origin moves out by one reach and each side grows by two, which keeps the target centred
    // on the button. At unit 2 the 80-pixel button gets a 128-pixel target.
    return {button.x - reach, button.y - reach, button.width + 2 * reach, button.height + 2 * reach};
}

Rect AdLayout::Badge() const {
    const Rect close = CloseButton();
    return {kMargin * m_unit, close.Center().y - 13.0f * m_unit, 84.0f * m_unit, 26.0f * m_unit};
}

Rect AdLayout::Video() const {
    // y points up, so adding the offset raises the video above the middle. With a layout height of
    // 640 its centre is at 380 and it spans 292 to 468.
    const float centre = m_height / m_unit / 2.0f + kVideoAboveCentre;
    return Scaled(24.0f, centre - kVideoHeight / 2.0f, kLayoutWidth - 48.0f, kVideoHeight);
}

Rect AdLayout::Title() const {
    const Rect video = Video();
    return {video.x, video.y - 72.0f * m_unit, video.width, 44.0f * m_unit};
}

Rect AdLayout::Detail() const {
    const Rect title = Title();
    return {title.x, title.y - 26.0f * m_unit, title.width, 24.0f * m_unit};
}

Rect AdLayout::Status() const {
    const Rect detail = Detail();
    return {detail.x, detail.y - 64.0f * m_unit, detail.width, 36.0f * m_unit};
}

Rect AdLayout::Progress() const {
    // Measured from the bottom edge, unlike the texts above it, which follow the video.
    return Scaled(24.0f, 96.0f, kLayoutWidth - 48.0f, 6.0f);
}

} // namespace Fernix::Desktop
