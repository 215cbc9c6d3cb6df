#pragma once
// The window the game is seen in, with its OpenGL 3.3 core context made current. Resizable; the
// game picture is letterboxed into it at the drawable's full resolution (high-DPI aware).

#include "desktop/window/Letterbox.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace Fernix::Desktop {

struct WindowOptions {
    std::string title = "Skatepark";
    PixelSize game{720, 1280};
    // The window's first size in window units; by default the game size, shrunk to fit the display.
    std::optional<PixelSize> size;
};

class GameWindow {
public:
    // Throws DesktopError when SDL has no video or cannot make a GL 3.3 core context.
    explicit GameWindow(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // For the window's current size.
    Letterbox CurrentLetterbox() const;
    void Present();

    SDL_Window* Handle() const { return m_window; }
    void* GlContext() const { return m_glContext; }

private:
    PixelSize m_game;
    SDL_Window* m_window = nullptr;
    void* m_glContext = nullptr;
};

} // namespace Fernix::Desktop
