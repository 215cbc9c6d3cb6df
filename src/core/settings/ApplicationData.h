#pragma once
// The application settings asset: the components in life-cycle order, the gameplay object and its
// modules, the game id and the coin multiplier; and the debug flag, kept in the save-data store.

#include "core/components/Component.h"
#include "core/gameplay/GameplayModule.h"
#include "core/gameplay/GameplayObject.h"
#include "core/settings/ApplicationDataHolder.h"
#include "platform/objects/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Fernix::GameSettings {

class ApplicationData : public ApplicationDataHolder<ApplicationData> {
    FERNIX_REFLECTED(ApplicationData)
public:
    // The debug flag's save record, under "DEBUGGING".
    class BoolHolder : public IDataStruct {
        FERNIX_REFLECTED(BoolHolder)
    public:
        static constexpr const char* Key = "DEBUGGING";
        bool hasDebugging = false;
        static void Describe(Platform::TypeBuilder<BoolHolder>& t);
    };

    std::vector<Platform::Ref<Core::Component<>>> components;
    Platform::Ref<Core::GameplayObject> gameplayObject;
    std::vector<Platform::Ref<Core::GameplayModules::GameplayModule>> gameplayObjectModules;
    std::string gameid;
    std::string applicationName;
    std::int32_t coinMultiplier = 0;

    // False, leaving a false record under "DEBUGGING", whenever the store holds no readable flag.
    static bool DebuggingEnabled();
    // Replaces the record under "DEBUGGING"; saved with the store, so it survives restarts.
    static void SetDebuggingEnabled(bool enabled);

    static void Describe(Platform::TypeBuilder<ApplicationData>& t);
};

} // namespace Fernix::GameSettings
