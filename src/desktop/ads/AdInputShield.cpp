/*
 * Decides for each SDL event whether an emulated ad takes it or the game gets it. With no
 * full-screen ad up, just a press on the banner is taken. With one up, every kind listed in
 * IsInput is taken, and a press on the close target or Escape also asks the network to close the
 * ad. Positions go from window to game pixels through the letterbox, so they can be tested against
 * AdLayout's rectangles.
 */
#include "desktop/ads/AdInputShield.h"

#include "desktop/ads/AdLayout.h"

#include <optional>

namespace Fernix::Desktop {

namespace {

using Platform::Vector2;

// The device is not looked at, so a mouse event that SDL derives from a touch is held back too,
// although PressPoint ignores it.
bool IsInput(Uint32 type) {
    switch (type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
        return true;
    default:
        return false;
    }
}

// Where a left click or a real touch came down, in game pixels; none for anything else, for the
// events SDL makes up from the other kind, and on a letterbox bar.
std::optional<Vector2> PressPoint(const SDL_Event& event, const Letterbox& letterbox) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT &&
        event.button.which != SDL_TOUCH_MOUSEID)
        return letterbox.ToGame({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
    if (event.type == SDL_FINGERDOWN && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        // SDL reports finger positions as fractions of the window: 0.5 across a window 800 wide is
        // 400.
        const PixelSize window = letterbox.Window();
        return letterbox.ToGame({event.tfinger.x * static_cast<float>(window.width),
                                 event.tfinger.y * static_cast<float>(window.height)});
    }
    return std::nullopt;
}

bool PressedOn(const SDL_Event& event, const Letterbox& letterbox, const Platform::Rect& area) {
    const std::optional<Vector2> point = PressPoint(event, letterbox);
    return point && area.Contains(*point);
}

} // namespace

bool AdTakesEvent(const SDL_Event& event, const Letterbox& letterbox, EmulatedAdNetwork& network) {
    const AdLayout layout(letterbox.Game());
    if (!network.Showing()) {
        const std::optional<ShownBanner> banner = network.Banner();
        return banner && PressedOn(event, letterbox, layout.Banner(banner->position));
    }
    if (!IsInput(event.type)) return false;
    const bool escape = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
    if (escape || PressedOn(event, letterbox, layout.CloseTarget())) network.Close();
    // The event is taken even when the press missed the close target.
    return true;
}

} // namespace Fernix::Desktop
