/*
 * Draws the emulated ads over the finished game picture with OpenGL. Render reads the network's
 * state afresh on each call, lets the paint methods hand shapes and text to the painter in game
 * pixels, and then sends the result through the batch to the bound window. Positions come from
 * AdLayout and wording from AdTexts, so only sizes, colours and stacking are settled here. Text is
 * measured before it is painted, because a badge's width and a long line's size depend on it.
 */
#include "desktop/ads/AdOverlayRenderer.h"

#include "desktop/ads/AdLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Fernix::Desktop {

namespace {

using Platform::Color;
using Platform::Rect;
using Platform::TextAlignment;

// Whole seconds left, as a countdown shows them: 4.2 s left reads 5.
int CountdownSeconds(double seconds) {
    // The small subtraction absorbs rounding noise: 3.0000000001 reads 3 instead of jumping to 4,
    // and exactly 0 stays 0.
    return static_cast<int>(std::ceil(seconds - 1e-9));
}

// The look made smaller where the text would be wider than its place (a longer translation).
TextLook Fitting(const std::string& text, TextLook look, float width) {
    const float needed = FlatPainter::TextWidth(text, look);
    // Takes text width as proportional to size: text needing 120 in a place of 90 goes from size
    // 14 to 10.5. Text that already fits is never enlarged.
    if (needed > width) look.size *= width / needed;
    return look;
}

// A pill as wide as its text, from the left of its place.
Rect BadgeFitting(const Rect& place, const std::string& text, const TextLook& look) {
    // The extra height gives the rounded ends their room, half of it at each side. Text 50 wide in
    // a place 100 by 20 makes a pill 70 wide.
    const float width = FlatPainter::TextWidth(text, look) + place.height;
    return {place.x, place.y, std::min(width, place.width), place.height};
}

} // namespace

AdOverlayRenderer::AdOverlayRenderer(AdTexts texts) : m_texts(std::move(texts)) {}

void AdOverlayRenderer::Render(const EmulatedAdNetwork& network, const Viewport& picture, PixelSize game) {
    // With no ad up, this leaves before any OpenGL state is touched and before AdLayout can reject
    // the game size.
    if (!network.Banner() && !network.Showing()) return;
    const AdLayout layout(game);
    // Baking a glyph may start the atlas over, which loses the glyphs painted before it: paint again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The scale is window pixels to one game pixel: a 720-wide game in a 360-wide picture
        // gives 0.5.
        m_painter.Begin(static_cast<float>(picture.width) / static_cast<float>(game.width));
        Paint(network, layout);
        if (m_painter.Complete()) break;
    }
    glViewport(picture.x, picture.y, picture.width, picture.height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that faint shapes don't thin an opaque window: the track's 0.16
    // over 1 stays 1, where the colour factors would leave about 0.87.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The projection spans the game's size, not the picture's, so layout rectangles go in
    // unchanged however the window is scaled.
    m_batch.Begin(Platform::Matrix4x4::Ortho(0, static_cast<float>(game.width), 0,
                                             static_cast<float>(game.height), -1, 1));
    m_painter.DrawInto(m_batch, m_textures);
    m_batch.Flush();
    glDisable(GL_BLEND);
    m_textures.EndFrame();
}

// Can run twice in one frame, so it must not change state that the second pass would read. The
// full-screen ad comes last because its opaque backdrop has to cover the banner.
void AdOverlayRenderer::Paint(const EmulatedAdNetwork& network, const AdLayout& layout) {
    if (const std::optional<ShownBanner> banner = network.Banner())
        PaintBanner(*banner, network.TestMode(), layout);
    if (const std::optional<ShownAd> ad = network.Showing()) PaintFullScreen(*ad, network.TestMode(), layout);
}

void AdOverlayRenderer::PaintBanner(const ShownBanner& banner, bool testMode, const AdLayout& layout) {
    const float u = layout.Unit();
    const std::string badgeText = m_texts.Badge(testMode);
    const Rect badgePlace = layout.BannerBadge(banner.position);
    // Measured against the place less its height, the same allowance BadgeFitting adds back, so
    // the shrunken text and its rounded ends fit the place together.
    const TextLook badgeLook =
        Fitting(badgeText, {11.0f * u, true, AdColours::kText}, badgePlace.width - badgePlace.height);
    const Rect badge = BadgeFitting(badgePlace, badgeText, badgeLook);
    m_painter.Fill(layout.Banner(banner.position), AdColours::kBackdrop);
    m_painter.RoundedFill(badge, badge.height / 2.0f, AdColours::kAccent);
    m_painter.Text(badgeText, badge, badgeLook);
    const Rect text = layout.BannerText(banner.position, badge);
    // The two line boxes overlap slightly: in a text place 50 units high, the title's spans 24 to
    // 49 and the detail's 3 to 28.
    const Rect upper(text.x, text.Center().y - 1.0f * u, text.width, text.height / 2.0f);
    const Rect lower(text.x, text.y + 3.0f * u, text.width, text.height / 2.0f);
    const std::string title = m_texts.Title();
    const std::string detail = m_texts.BannerDetail();
    m_painter.Text(title, upper,
                   Fitting(title, {14.0f * u, true, AdColours::kText, TextAlignment::Left}, upper.width));
    m_painter.Text(detail, lower,
                   Fitting(detail, {12.0f * u, false, AdColours::kQuietText, TextAlignment::Left}, lower.width));
}

void AdOverlayRenderer::PaintFullScreen(const ShownAd& ad, bool testMode, const AdLayout& layout) {
    const float u = layout.Unit();
    m_painter.Fill(layout.Screen(), AdColours::kBackdrop);

    const std::string badgeText = m_texts.Badge(testMode);
    const Rect badgePlace = layout.Badge();
    const TextLook badgeLook =
        Fitting(badgeText, {13.0f * u, true, AdColours::kText}, badgePlace.width - badgePlace.height);
    const Rect badge = BadgeFitting(badgePlace, badgeText, badgeLook);
    m_painter.RoundedFill(badge, badge.height / 2.0f, AdColours::kAccent);
    m_painter.Text(badgeText, badge, badgeLook);
    PaintCloseButton(ad, layout);

    // The video: a play sign on the buttons' blue.
    const Rect video = layout.Video();
    m_painter.RoundedFill(video, 16.0f * u, AdColours::kAccent);
    const float disc = 76.0f * u;
    const Rect play(video.Center().x - disc / 2.0f, video.Center().y - disc / 2.0f, disc, disc);
    m_painter.Disc(play, AdColours::kText);
    m_painter.Text("\u25B6", {play.x + 4.0f * u, play.y, play.width, play.height},
                   {36.0f * u, false, AdColours::kAccent});

    // What the player sees of an ad in the released game, never the placement's internal id.
    const bool rewarded = ad.kind == AdKind::Rewarded;
    const std::string title = m_texts.Title();
    const std::string detail = m_texts.Detail(rewarded);
    const std::string countdown = m_texts.Countdown(rewarded, CountdownSeconds(ad.RemainingSeconds()));
    m_painter.Text(title, layout.Title(), Fitting(title, {26.0f * u, true, AdColours::kText}, layout.Title().width));
    m_painter.Text(detail, layout.Detail(),
                   Fitting(detail, {15.0f * u, false, AdColours::kQuietText}, layout.Detail().width));
    m_painter.Text(countdown, layout.Status(),
                   Fitting(countdown, {20.0f * u, true, AdColours::kText}, layout.Status().width));

    const Rect track = layout.Progress();
    // An ad without length counts as fully watched, which also avoids dividing by zero. 6 of 30
    // seconds gives 0.2.
    const float watched =
        ad.lengthSeconds > 0 ? static_cast<float>(ad.elapsedSeconds / ad.lengthSeconds) : 1.0f;
    m_painter.RoundedFill(track, track.height / 2.0f, AdColours::kTrack);
    // The clamp keeps the bar inside its track when the elapsed time runs past the ad's length.
    const Rect done(track.x, track.y, track.width * std::clamp(watched, 0.0f, 1.0f), track.height);
    m_painter.RoundedFill(done, track.height / 2.0f, AdColours::kAccent);
}

// The ✕ once the ad may be closed; until then the seconds to wait, on a faint disc.
void AdOverlayRenderer::PaintCloseButton(const ShownAd& ad, const AdLayout& layout) {
    const float u = layout.Unit();
    const Rect button = layout.CloseButton();
    if (ad.Closable()) {
        m_painter.Disc(button, AdColours::kText);
        m_painter.Text("\u2715", button, {22.0f * u, true, AdColours::kBackdrop});
        return;
    }
    m_painter.Disc(button, AdColours::kTrack);
    // Counts down to when the ad may be closed, which is a separate figure from the remaining time
    // shown in the status line.
    m_painter.Text(std::to_string(CountdownSeconds(ad.SecondsUntilClosable())), button,
                   {18.0f * u, true, AdColours::kText});
}

} // namespace Fernix::Desktop
