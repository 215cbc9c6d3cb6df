#pragma once
// The desktop's debug console: its named actions are buttons in a Dear ImGui window (drawn by
// ImGuiOverlay while the console is shown). A button pressed while a frame is drawn runs at the
// start of the next frame, inside the player loop like everything the game does.

#include "platform/debugconsole/DebugConsole.h"

#include <utility>

namespace Fernix::Desktop {

class WindowDebugConsole final : public Platform::DebugConsole {
public:
    void Show() override { m_visible = true; }
    void Hide() override { m_visible = false; }
    bool IsVisible() const override { return m_visible; }
    void AddAction(const std::string& name, Action action) override;
    bool RemoveAction(const std::string& name) override;
    std::vector<std::string> ActionNames() const override;
    bool RunAction(const std::string& name) override;

    // A button press: the action runs with RunPressed.
    void Press(const std::string& name) { m_pressed.push_back(name); }
    // Runs the actions pressed since the last call, in order.
    void RunPressed();

private:
    bool m_visible = false;
    std::vector<std::pair<std::string, Action>> m_actions;
    std::vector<std::string> m_pressed;
};

} // namespace Fernix::Desktop
