/*
 * Registers the core's types and start-up hooks with the platform. Both functions must run before
 * the platform loads content or calls its hooks, as content finds types by name and the bootstrap
 * reads a settings asset of one of these types.
 */
#include "core/application/CoreSetup.h"

#include "core/application/ApplicationManager.h"
#include "core/application/GameManager.h"
#include "core/application/ThreadDispatcher.h"
#include "core/events/EventListener.h"
#include "core/events/NamedEvents.h"
#include "core/serialization/SerializationComponent.h"
#include "core/serialization/UserSettings.h"
#include "core/settings/ApplicationData.h"
#include "core/settings/ApplicationSettings.h"
#include "core/settings/PlayerSettings.h"
#include "core/timekeeping/TimeManager.h"
#include "core/utilities/PrefabComponent.h"
#include "platform/debugconsole/DebugConsole.h"

namespace Fernix::Core {

void RegisterCoreTypes() {
    using Platform::TypeOf;
    // The calls are made for their effect and the results dropped. Nested types and template
    // instances such as BoolHolder and PrefabComponent<> have calls of their own.
    TypeOf<GameManager>();
    TypeOf<ThreadDispatcher>();
    TypeOf<GameplayObject>();
    TypeOf<GameplayModules::GameplayModule>();
    TypeOf<SceneField>();
    TypeOf<GameSettings::ApplicationData>();
    TypeOf<GameSettings::ApplicationData::BoolHolder>();
    TypeOf<GameSettings::PlayerSettings>();
    TypeOf<IDataStruct>();
    TypeOf<UserSettings>();
    TypeOf<Serialization::SerializationComponent>();
    TypeOf<Timekeeping::TimeManager>();
    TypeOf<Timekeeping::TimeManagerData>();
    TypeOf<Events::EventListener>();
    TypeOf<Events::FloatEvent>();
    TypeOf<Events::IntEvent>();
    TypeOf<Events::StringEvent>();
    TypeOf<Events::AdEvent>();
    TypeOf<PrefabComponentIndexer>();
    TypeOf<PrefabComponent<>>();
    TypeOf<Platform::DebugConsoleHost>();
}

void RegisterStartupHooks() {
    GameSettings::PlayerSettings::RegisterStartupHook();
    GameSettings::ApplicationSettings::RegisterStartupHook();
    // Goes last because it starts the application, which should find the settings hooks already
    // run.
    ApplicationManager::RegisterStartupHook();
}

} // namespace Fernix::Core
