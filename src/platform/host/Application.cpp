/*
 * Keeps the start-up hooks, back handlers and quitting flag in the current Context; Quit only
 * passes a request to the player loop, while the flag changes through SetQuitting.
 */
#include "platform/host/Application.h"

#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"

#include <vector>

namespace Fernix::Platform {

namespace {
struct ApplicationState {
    std::vector<std::function<void()>> startupHooks;
    std::vector<std::function<bool()>> backHandlers;
    bool quitting = false;
};
ApplicationState& State() { return Context::Current().State<ApplicationState>(); }
} // namespace

void Application::AddStartupHook(std::function<void()> hook) { State().startupHooks.push_back(std::move(hook)); }

void Application::RunStartupHooks() {
    // Taken out before running, so a hook may add another without disturbing the loop; the added
    // one waits for the next call.
    const auto hooks = std::move(State().startupHooks);
    State().startupHooks.clear();
    for (const auto& hook : hooks) hook();
}

void Application::AddBackHandler(std::function<bool()> handler) { State().backHandlers.push_back(std::move(handler)); }

void Application::Back() {
    // A copy, so a handler may register another during the loop.
    const auto handlers = State().backHandlers;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler)
        if ((*handler)()) return;
    Quit();
}

void Application::Quit() { PlayerLoop::RequestQuit(); }
bool Application::IsQuitting() { return State().quitting; }
void Application::SetQuitting() { State().quitting = true; }

} // namespace Fernix::Platform
