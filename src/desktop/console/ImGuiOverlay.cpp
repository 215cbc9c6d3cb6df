/*
 * Runs Dear ImGui's life in the window: the constructor sets up its context and backends, Consume
 * feeds it events, and Draw builds and renders one ImGui frame when there is something to show.
 * Draw also records in m_shown whether the console is up, and Consume relies on that until the
 * next Draw. Button presses go back to the console as queued names.
 */
#include "desktop/console/ImGuiOverlay.h"

#include "desktop/console/WindowDebugConsole.h"
#include "desktop/notifications/DesktopNotifications.h"
#include "platform/text/Font.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <filesystem>
#include <imgui.h>
#include <string>

namespace Fernix::Desktop {

namespace {

bool IsPointer(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL;
}

bool IsKeyboard(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT;
}

} // namespace

ImGuiOverlay::ImGuiOverlay(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written next to the game
    const std::string font = (Platform::Font::DefaultFolder() / "DejaVuSans.ttf").string();
    // Without the file ImGui uses its built-in font; loading a missing one would trip an
    // assertion.
    if (std::filesystem::exists(font)) io.Fonts->AddFontFromFileTTF(font.c_str(), 18.0f);
    ImGui::StyleColorsDark();
    // Both backends keep their state in the current ImGui context, so it is created before them
    // and destroyed after them.
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiOverlay::~ImGuiOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiOverlay::Consume(const SDL_Event& event) {
    // Events are passed on even while the console is hidden, so ImGui does not miss a button or
    // key release.
    ImGui_ImplSDL2_ProcessEvent(&event);
    // The capture flags are renewed only by a new ImGui frame, which a hidden console may not get;
    // an old flag could otherwise swallow the game's input.
    if (!m_shown) return false;
    const ImGuiIO& io = ImGui::GetIO();
    return (IsPointer(event.type) && io.WantCaptureMouse) ||
           (IsKeyboard(event.type) && io.WantCaptureKeyboard);
}

void ImGuiOverlay::Draw(WindowDebugConsole* console, const std::vector<Toast>& toasts) {
    m_shown = console && console->IsVisible();
    if (!m_shown && toasts.empty()) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (m_shown) DrawConsole(*console);
    DrawToasts(toasts);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiOverlay::DrawConsole(WindowDebugConsole& console) {
    // Applied once per run, so the player can move the window afterwards. The height of 0 below
    // fits it to its buttons.
    ImGui::SetNextWindowPos({12, 12}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({300, 0}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console")) {
        // Press only queues the name, so no action can change the list while it is being walked.
        for (const std::string& name : console.ActionNames())
            if (ImGui::Button(name.c_str(), {-1, 0})) console.Press(name);
        if (console.ActionNames().empty()) ImGui::TextDisabled("No actions registered");
    }
    // ImGui needs End after Begin even when Begin returns false for a collapsed window.
    ImGui::End();
}

// Newest at the top, centred, each a small window that takes no input.
void ImGuiOverlay::DrawToasts(const std::vector<Toast>& toasts) {
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                       ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    float top = 16.0f;
    // The last toast in the list is taken as the newest. The test comes before the decrement, so
    // three toasts give 2, 1, 0 and the unsigned index does not wrap below zero.
    for (std::size_t i = toasts.size(); i-- > 0;) {
        // The pivot {0.5, 0} puts the middle of the toast's top edge at this point, whatever its
        // width.
        ImGui::SetNextWindowPos({screen.x / 2.0f, top}, ImGuiCond_Always, {0.5f, 0.0f});
        ImGui::SetNextWindowBgAlpha(0.9f);
        // ImGui tells windows apart by name, so the index keeps toasts with equal titles separate.
        const std::string id = "##toast" + std::to_string(i);
        if (ImGui::Begin(id.c_str(), nullptr, flags)) {
            ImGui::TextUnformatted(toasts[i].title.c_str());
            // The "%s" keeps a percent sign in the text from being read as a format.
            ImGui::TextDisabled("%s", toasts[i].text.c_str());
            // The next toast goes below this one: after a first toast 50 high, at 16 + 50 + 8 =
            // 74.
            top += ImGui::GetWindowHeight() + 8.0f;
        }
        ImGui::End();
    }
}

} // namespace Fernix::Desktop
