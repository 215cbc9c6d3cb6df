#pragma once
// A gameplay module: optional game logic that plugs into the game state machine. The gameplay
// object calls every module's Init, then every module's OnReady, at start-up.

#include "platform/objects/Asset.h"

namespace Fernix::Core::GameplayModules {

class GameplayModule : public Platform::Asset {
    FERNIX_REFLECTED(GameplayModule)
public:
    ~GameplayModule() override = 0;
    virtual void Init() {}
    virtual void OnReady() = 0;

    static void Describe(Platform::TypeBuilder<GameplayModule>& t);
};

} // namespace Fernix::Core::GameplayModules
