/*
 * Keeps actions as name and function pairs in order of registration, with each name held once.
 * Press stores only names, and RunPressed looks them up when it runs, so an action removed in
 * between is skipped.
 */
#include "desktop/console/WindowDebugConsole.h"

#include <algorithm>

namespace Fernix::Desktop {

void WindowDebugConsole::AddAction(const std::string& name, Action action) {
    const auto existing = std::ranges::find(m_actions, name, &std::pair<std::string, Action>::first);
    // Replacing in place keeps the action's position among the buttons.
    if (existing != m_actions.end())
        existing->second = std::move(action);
    else
        m_actions.emplace_back(name, std::move(action));
}

bool WindowDebugConsole::RemoveAction(const std::string& name) {
    return std::erase_if(m_actions, [&](const auto& entry) { return entry.first == name; }) > 0;
}

std::vector<std::string> WindowDebugConsole::ActionNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_actions)
        names.push_back(entry.first);
    return names;
}

bool WindowDebugConsole::RunAction(const std::string& name) {
    const auto found = std::ranges::find(m_actions, name, &std::pair<std::string, Action>::first);
    // An action registered with an empty function counts as not found, since calling it would
    // throw.
    if (found == m_actions.end() || !found->second) return false;
    const Action action = found->second; // the action may replace or remove itself
    action();
    return true;
}

void WindowDebugConsole::RunPressed() {
    // Taking the list first means a press made by a running action waits for the next call.
    const std::vector<std::string> pressed = std::exchange(m_pressed, {});
    for (const std::string& name : pressed)
        RunAction(name);
}

} // namespace Fernix::Desktop
