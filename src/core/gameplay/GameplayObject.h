#pragma once
// The gameplay object: the settings asset that names the gameplay scene and that the game manager
// drives (Init and the modules at the ready frame, Update every frame, FixedUpdate every fixed step,
// Quit at quit). Concrete games derive from it; on its own it is a game that does nothing.

#include "core/application/SceneField.h"
#include "platform/objects/Asset.h"

namespace Fernix::Core {

class GameplayObject : public Platform::Asset {
    FERNIX_REFLECTED(GameplayObject)
public:
    SceneField gameplayScene;

    virtual void Init() {}
    virtual void Quit() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}

    // Init, then OnReady, on every module of ApplicationData.gameplayObjectModules in order.
    void PrepareModules();
    void ReadyModules();

    static void Describe(Platform::TypeBuilder<GameplayObject>& t);
};

} // namespace Fernix::Core
