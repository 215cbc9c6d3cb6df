/*
 * A console without a display: it keeps a visibility flag and a list of named actions, and logs
 * each call that changes or runs something.
 */
#include "platform/debugconsole/HeadlessDebugConsole.h"

#include <algorithm>

namespace Fernix::Platform {

void HeadlessDebugConsole::Show() {
    m_visible = true;
    m_calls.push_back("Show");
}

void HeadlessDebugConsole::Hide() {
    m_visible = false;
    m_calls.push_back("Hide");
}

void HeadlessDebugConsole::AddAction(const std::string& name, Action action) {
    // Logged before the search, so a replacement is recorded just like a first addition.
    m_calls.push_back("AddAction " + name);
    for (auto& [existing, stored] : m_actions)
        if (existing == name) {
            // Replacing in place keeps the action's position in ActionNames and keeps names
            // unique.
            stored = std::move(action);
            return;
        }
    m_actions.emplace_back(name, std::move(action));
}

bool HeadlessDebugConsole::RemoveAction(const std::string& name) {
    m_calls.push_back("RemoveAction " + name);
    return std::erase_if(m_actions, [&](const auto& entry) { return entry.first == name; }) > 0;
}

std::vector<std::string> HeadlessDebugConsole::ActionNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_actions)
        names.push_back(entry.first);
    return names;
}

bool HeadlessDebugConsole::RunAction(const std::string& name) {
    m_calls.push_back("RunAction " + name);
    const auto it = std::find_if(m_actions.begin(), m_actions.end(),
                                 [&](const auto& entry) { return entry.first == name; });
    // An empty function counts as missing, since calling it would throw std::bad_function_call.
    // The attempt is in the log either way.
    if (it == m_actions.end() || !it->second) return false;
    const Action action = it->second; // the action may replace itself
    action();
    return true;
}

} // namespace Fernix::Platform
