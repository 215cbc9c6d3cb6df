#include "desktop/window/GameWindow.h"

#include "desktop/window/DesktopError.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <algorithm>
#include <fmt/format.h>

namespace Fernix::Desktop {

namespace {

// Room left for the desktop's panels and the window's title bar.
constexpr int kDisplayMargin = 96;

// Never enlarges: a 1920x1080 game with 906 usable rows gets (906 - 96) / 1080 = 0.75 and opens at
// 1440x810. If the display can't be measured or is no higher than the margin, the game's own size
// is used.
PixelSize FitToDisplay(PixelSize game) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= kDisplayMargin) return game;
    const double scale = std::min(1.0, static_cast<double>(usable.h - kDisplayMargin) / game.height);
    return {static_cast<int>(game.width * scale), static_cast<int>(game.height * scale)};
}

constexpr int kSamples = 4;

// Multisampled where the driver offers it, so the park's edges are smooth; without it the window
// still opens.
void RequestCoreContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

} // namespace

GameWindow::GameWindow(const WindowOptions& options) : m_game(options.game) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DesktopError(fmt::format("no video for a window: {}", SDL_GetError()));
    const PixelSize size = options.size.value_or(FitToDisplay(options.game));
    for (const int samples : {kSamples, 0}) {
        RequestCoreContext(samples);
        m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_window) m_glContext = SDL_GL_CreateContext(m_window);
        if (m_glContext) break;
        if (m_window) SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (!m_glContext) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DesktopError(
            fmt::format("no OpenGL 3.3 core window of {}x{}: {}", size.width, size.height, reason));
    }
    SDL_SetWindowMinimumSize(m_window, options.game.width / 8, options.game.height / 8);
    SDL_GL_SetSwapInterval(0); // the host paces the frames itself
}

GameWindow::~GameWindow() {
    // In reverse order of creation, so the context goes while its window still exists.
    SDL_GL_DeleteContext(m_glContext);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox GameWindow::CurrentLetterbox() const {
    // The window's size is in screen units and the drawable's in pixels, which can differ on
    // high-DPI displays. A side reported as 0 is raised to 1, so the letterbox never starts from
    // an empty size.
    PixelSize window;
    SDL_GetWindowSize(m_window, &window.width, &window.height);
    PixelSize drawable;
    SDL_GL_GetDrawableSize(m_window, &drawable.width, &drawable.height);
    return {m_game,
            {std::max(window.width, 1), std::max(window.height, 1)},
            {std::max(drawable.width, 1), std::max(drawable.height, 1)}};
}

// The offscreen driver's swap does not flush: without the flush a software renderer would pile up
// frame after frame of drawing, growing in memory, and draw them all at the next read-back.
void GameWindow::Present() {
    glFlush();
    SDL_GL_SwapWindow(m_window);
}

} // namespace Fernix::Desktop
