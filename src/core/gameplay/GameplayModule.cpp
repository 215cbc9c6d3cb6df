/*
 * Ties a gameplay module to four events of the gameplay object. Init subscribes and DestroyNow
 * unsubscribes, both working from the pairs that Hooks builds, so an event added there is covered
 * on both sides.
 */
#include "core/gameplay/GameplayModule.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/context/Context.h"

namespace Fernix::Core::GameplayModules {

namespace {

struct ModulesState {
    bool active = false;
};

} // namespace

GameplayModule::~GameplayModule() = default;

void GameplayModule::Describe(Platform::TypeBuilder<GameplayModule>& t) {
    t.Name("Fernix.Core.GameplayModules.GameplayModule").Base<Asset>();
}

bool GameplayModule::Active() {
    return Platform::Context::Current().State<ModulesState>().active;
}

// The handlers are bound to the base's methods, so each calls the concrete module's override.
std::array<std::pair<Platform::Event<>*, Platform::Event<>::Handler>, 4> GameplayModule::Hooks() {
    return {{{&GameplayObject::OnPlay(), {this, &GameplayModule::OnPlay}},
             {&GameplayObject::OnGameOver(), {this, &GameplayModule::OnGameOver}},
             {&GameplayObject::OnRetryAfterGameOver(), {this, &GameplayModule::OnGameRetry}},
             {&GameplayObject::OnStopAfterGameOver(), {this, &GameplayModule::OnGameEnd}}}};
}

void GameplayModule::Init() {
    // One flag serves the whole context: the first module to initialise sets it for all.
    Platform::Context::Current().State<ModulesState>().active = true;
    for (auto& [event, handler] : Hooks())
        event->Add(handler);
}

void GameplayModule::DestroyNow() {
    // Hooks builds new handlers here, so removal relies on their being equal to those Init added:
    // same object, same method. It comes before the base's DestroyNow so the events stop calling
    // this module first.
    for (auto& [event, handler] : Hooks())
        event->Remove(handler);
    Asset::DestroyNow();
}

} // namespace Fernix::Core::GameplayModules
