#include "core/gameplay/GameplayModule.h"

namespace Fernix::Core::GameplayModules {

GameplayModule::~GameplayModule() = default;

void GameplayModule::Describe(Platform::TypeBuilder<GameplayModule>& t) {
    t.Name("Fernix.Core.GameplayModules.GameplayModule").Base<Asset>();
}

} // namespace Fernix::Core::GameplayModules
