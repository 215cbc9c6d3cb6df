/*
 * Makes the gameplay objects, modules, events and save records known to the reflection system by
 * requesting each type's description.
 */
#include "gameplay/GameplaySetup.h"

#include "gameplay/modules/GameplayScoreModule.h"
#include "gameplay/modules/GameplayStageModule.h"
#include "gameplay/modules/GameplayTimerModule.h"
#include "gameplay/objects/StagedGameplayObject.h"

namespace Fernix::Core {

void RegisterGameplayTypes() {
    using Platform::TypeOf;
    TypeOf<InfinityGameplayObject>();
    TypeOf<StagedGameplayObject>();
    TypeOf<GameplayModules::GameplayScoreModule>();
    // Nested records and events are listed separately from their module, so adding one to a module
    // means adding a line here too.
    TypeOf<GameplayModules::GameplayScoreModule::HighScoreEntry>();
    TypeOf<GameplayModules::ScoreEvent>();
    TypeOf<GameplayModules::GameplayTimerModule>();
    TypeOf<GameplayModules::GameplayTimerModule::TimerEvent>();
    TypeOf<GameplayStageModule>();
    TypeOf<GameplayStageModule::DataHolder>();
    TypeOf<GameplayStageModule::ProgressEvent>();
}

} // namespace Fernix::Core
