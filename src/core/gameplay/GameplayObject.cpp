#include "core/gameplay/GameplayObject.h"

#include "core/gameplay/GameplayModule.h"
#include "core/settings/ApplicationData.h"

namespace Fernix::Core {

namespace {

template <class F> void ForEachModule(F&& call) {
    const GameSettings::ApplicationData* settings = GameSettings::ApplicationData::Data();
    if (!settings) return;
    const auto modules = settings->gameplayObjectModules;
    for (const auto& module : modules)
        if (module) call(*module);
}

} // namespace

void GameplayObject::Describe(Platform::TypeBuilder<GameplayObject>& t) {
    t.Name("Fernix.Core.GameplayObject").Base<Asset>();
    t.Field("gameplayScene", &GameplayObject::gameplayScene);
}

void GameplayObject::PrepareModules() {
    ForEachModule([](GameplayModules::GameplayModule& module) { module.Init(); });
}

void GameplayObject::ReadyModules() {
    ForEachModule([](GameplayModules::GameplayModule& module) { module.OnReady(); });
}

} // namespace Fernix::Core
