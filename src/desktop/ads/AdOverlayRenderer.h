#pragma once
// Draws what the emulated ad network has on screen over the game and its UI, in the game's own
// colours and the player's language: the banner strip, and the full-screen ad above everything, with
// its "TEST AD" (or "AD") badge, its countdown, a progress bar and the ✕ once it may be closed.

#include "desktop/ads/AdTexts.h"
#include "desktop/ads/EmulatedAdNetwork.h"
#include "desktop/render/FlatBatch.h"
#include "desktop/render/FlatPainter.h"
#include "desktop/render/TextureCache.h"
#include "desktop/window/Letterbox.h"

namespace Fernix::Desktop {

class AdLayout;

// The game's palette.
namespace AdColours {
inline constexpr Platform::Color kBackdrop{0.12f, 0.13f, 0.2f, 1.0f}; // the start-up cover's navy
inline constexpr Platform::Color kAccent{0.2f, 0.62f, 0.95f, 1.0f};   // the buttons' blue
inline constexpr Platform::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Platform::Color kQuietText{0.64f, 0.67f, 0.76f, 1.0f};
inline constexpr Platform::Color kTrack{1.0f, 1.0f, 1.0f, 0.16f};
} // namespace AdColours

class AdOverlayRenderer {
public:
    explicit AdOverlayRenderer(AdTexts texts = AdTexts());

    // Into the game picture of the bound window, which shows a game of `game` pixels.
    void Render(const EmulatedAdNetwork& network, const Viewport& picture, PixelSize game);

private:
    void Paint(const EmulatedAdNetwork& network, const AdLayout& layout);
    void PaintBanner(const ShownBanner& banner, bool testMode, const AdLayout& layout);
    void PaintFullScreen(const ShownAd& ad, bool testMode, const AdLayout& layout);
    void PaintCloseButton(const ShownAd& ad, const AdLayout& layout);

    AdTexts m_texts;
    FlatBatch m_batch;
    TextureCache m_textures;
    FlatPainter m_painter;
};

} // namespace Fernix::Desktop
