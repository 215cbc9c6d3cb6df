#pragma once
// Dear ImGui over the game picture, on the window itself (so screenshots show the game alone):
// the debug console's window with a button per action, while the console is shown, and the
// notifications no desktop service showed, as toasts at the top.

#include <SDL_events.h>

#include <vector>

struct SDL_Window;

namespace Fernix::Desktop {

class WindowDebugConsole;
struct Toast;

class ImGuiOverlay {
public:
    ImGuiOverlay(SDL_Window* window, void* glContext);
    ~ImGuiOverlay();
    ImGuiOverlay(const ImGuiOverlay&) = delete;
    ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;

    // Lets ImGui see the event; true when it is ImGui's alone (a click on the console window).
    bool Consume(const SDL_Event& event);
    // Builds and draws the overlay onto the window's framebuffer; nothing without a shown console
    // or a toast.
    void Draw(WindowDebugConsole* console, const std::vector<Toast>& toasts);

private:
    static void DrawConsole(WindowDebugConsole& console);
    static void DrawToasts(const std::vector<Toast>& toasts);

    bool m_shown = false; // the console window was on screen in the last frame
};

} // namespace Fernix::Desktop
