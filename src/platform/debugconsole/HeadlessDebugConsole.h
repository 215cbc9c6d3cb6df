#pragma once
// A debug console without a screen: keeps its actions and records every call made to it.

#include "platform/debugconsole/DebugConsole.h"

#include <utility>

namespace Fernix::Platform {

class HeadlessDebugConsole final : public DebugConsole {
public:
    void Show() override;
    void Hide() override;
    bool IsVisible() const override { return m_visible; }
    void AddAction(const std::string& name, Action action) override;
    bool RemoveAction(const std::string& name) override;
    std::vector<std::string> ActionNames() const override;
    bool RunAction(const std::string& name) override;

    // "Show", "Hide", "AddAction <name>", "RemoveAction <name>", "RunAction <name>", in order.
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    bool m_visible = false;
    std::vector<std::pair<std::string, Action>> m_actions;
    std::vector<std::string> m_calls;
};

} // namespace Fernix::Platform
