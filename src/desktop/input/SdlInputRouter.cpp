/*
 * Sorts SDL events by type, turns window positions into game positions through the letterbox and
 * passes the result to InputFeed. For mouse buttons and fingers it pairs presses with releases: a
 * press is recorded only when it lands inside the picture, and a release is forwarded only for a
 * recorded press. A drag that leaves the picture therefore still ends properly, while one that
 * began on a bar stays unknown to the engine.
 */
#include "desktop/input/SdlInputRouter.h"

#include "desktop/input/SdlKeys.h"
#include "platform/host/Application.h"
#include "platform/input/InputFeed.h"

#include <algorithm>
#include <optional>

namespace Fernix::Desktop {

namespace {

using Platform::InputFeed;
using Platform::Vector2;

// The result is also the index into m_buttonsDown, which has three slots, so another button here
// needs a larger array. Other buttons give none and are ignored.
std::optional<int> EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return std::nullopt;
    }
}

// SDL_QUIT can come without a window event, for instance on an interrupt signal, so either one
// counts.
bool IsWindowClose(const SDL_Event& event) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

} // namespace

bool SdlInputRouter::Route(const SDL_Event& event) {
    if (IsWindowClose(event)) return true;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        RouteMouseButton(event.button, true);
        break;
    case SDL_MOUSEBUTTONUP:
        RouteMouseButton(event.button, false);
        break;
    case SDL_MOUSEMOTION:
        RouteMouseMotion(event.motion);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        RouteFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            // A held key keeps sending key-downs; without this check one long press would go back
            // several times.
            if (!event.key.repeat) Platform::Application::Back();
            break;
        }
        RouteKey(event.key, true);
        break;
    case SDL_KEYUP:
        RouteKey(event.key, false);
        break;
    case SDL_TEXTINPUT:
        InputFeed::TypeText(event.text.text);
        break;
    default:
        break;
    }
    return false;
}

void SdlInputRouter::RouteMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    const std::optional<int> button = EngineButton(event.button);
    if (event.which == SDL_TOUCH_MOUSEID || !button) return;
    const Vector2 windowPoint(static_cast<float>(event.x), static_cast<float>(event.y));
    // A reference, so the assignments below change the stored state.
    bool& isDown = m_buttonsDown[static_cast<std::size_t>(*button)];
    if (down) {
        const std::optional<Vector2> game = m_letterbox.ToGame(windowPoint);
        // A press on a bar leaves the flag unset, which makes its later release fall through both
        // branches.
        if (!game || isDown) return;
        isDown = true;
        InputFeed::MouseDown(*button, *game);
    } else if (isDown) {
        isDown = false;
        // The release may happen outside the picture, where ToGame has no answer; clamping gives
        // it a point on the edge.
        InputFeed::MouseUp(*button, m_letterbox.ToGameClamped(windowPoint));
    }
}

void SdlInputRouter::RouteMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 windowPoint(static_cast<float>(event.x), static_cast<float>(event.y));
    InputFeed::MouseMove(m_letterbox.ToGameClamped(windowPoint));
}

// SDL reports a finger as a fraction of the window, so x = 0.5 in a window 800 wide becomes 400.
Vector2 SdlInputRouter::FingerWindowPoint(const SDL_TouchFingerEvent& event) const {
    const PixelSize window = m_letterbox.Window();
    return {event.x * static_cast<float>(window.width), event.y * static_cast<float>(window.height)};
}

// Finds the smallest id from 1 up that no finger holds: with 1 and 3 in use it returns 2. An id
// becomes free again once its finger lifts.
int SdlInputRouter::FreeFingerId() const {
    const auto used = [this](int id) {
        return std::ranges::any_of(m_fingers, [id](const auto& finger) { return finger.second == id; });
    };
    int id = 1;
    while (used(id))
        ++id;
    return id;
}

void SdlInputRouter::RouteFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return; // touches SDL made up from the mouse
    const Vector2 windowPoint = FingerWindowPoint(event);
    const auto known = m_fingers.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        const std::optional<Vector2> game = m_letterbox.ToGame(windowPoint);
        if (!game || known != m_fingers.end()) return;
        const int id = FreeFingerId();
        m_fingers.emplace(event.fingerId, id);
        InputFeed::PointerDown(id, *game);
        return;
    }
    // Unknown here means the touch began on a bar, so its moves and its release are dropped.
    if (known == m_fingers.end()) return;
    const Vector2 game = m_letterbox.ToGameClamped(windowPoint);
    if (event.type == SDL_FINGERMOTION) {
        InputFeed::PointerMove(known->second, game);
        return;
    }
    // Only SDL_FINGERUP gets this far. The id is read from the map entry, so the erase has to come
    // last.
    InputFeed::PointerUp(known->second, game);
    m_fingers.erase(known);
}

void SdlInputRouter::RouteKey(const SDL_KeyboardEvent& event, bool down) {
    // Editing keys repeat while held, as typed text does.
    if (down && event.keysym.sym == SDLK_BACKSPACE) InputFeed::TypeText("\b");
    if (down && (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER)) InputFeed::TypeText("\n");
    // Repeats stop only after the text above has gone out, so a held Backspace goes on deleting
    // while KeyDown is sent once.
    if (event.repeat) return;
    const std::optional<Platform::KeyCode> key = KeyCodeFromSdl(event.keysym.sym);
    if (!key) return;
    if (down)
        InputFeed::KeyDown(*key);
    else
        InputFeed::KeyUp(*key);
}

} // namespace Fernix::Desktop
