#pragma once
// Turns SDL's events into the engine's input feed. The left mouse button is the primary button,
// which the engine also plays as finger 0; real touches get their own fingers from 1 up, and the
// mouse events SDL makes up from touches are dropped so a tap counts once. A press on a letterbox
// bar is not the game's; a drag that leaves the picture stays on its edge.

#include "desktop/window/Letterbox.h"

#include <SDL_events.h>
#include <array>
#include <map>

namespace Fernix::Desktop {

class SdlInputRouter {
public:
    explicit SdlInputRouter(Letterbox letterbox) : m_letterbox(letterbox) {}

    void SetLetterbox(const Letterbox& letterbox) { m_letterbox = letterbox; }

    // Feeds what the event means; returns true when the player closed the window. Escape is the
    // application's back (Application::Back): it closes the top dialog, or quits when none is open.
    bool Route(const SDL_Event& event);

private:
    void RouteMouseButton(const SDL_MouseButtonEvent& event, bool down);
    void RouteMouseMotion(const SDL_MouseMotionEvent& event);
    void RouteFinger(const SDL_TouchFingerEvent& event);
    void RouteKey(const SDL_KeyboardEvent& event, bool down);
    Platform::Vector2 FingerWindowPoint(const SDL_TouchFingerEvent& event) const;
    int FreeFingerId() const;

    Letterbox m_letterbox;
    std::array<bool, 3> m_buttonsDown{};
    std::map<SDL_FingerID, int> m_fingers; // SDL's finger to the engine's finger id
};

} // namespace Fernix::Desktop
