#pragma once
// The behaviour on the persistent scene object "GameManager": runs the components' life cycle, loads
// the gameplay scene, readies the game, and relays the frame, the fixed step, the GUI pass and quit
// to the gameplay object and the components.

#include "core/components/Component.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"

#include <string_view>
#include <vector>

namespace Fernix::Core {

class GameplayObject;

class GameManager : public Platform::Behaviour {
    FERNIX_REFLECTED(GameManager)
public:
    // Set by the bootstrap before StartApplication: the component assets (then their live copies)
    // and the gameplay object asset itself.
    std::vector<Platform::Ref<Core::Component<>>> components;
    Platform::Ref<GameplayObject> gameplayObject;

    // Raised once, when the game is ready.
    static Platform::Event<>& OnGameReady();
    // Raised once per frame, after the gameplay object's update.
    static Platform::Event<>& UpdateEvent();
    static GameManager* Instance();
    // True from the gameplay object's Init until quit begins; the periodic save writes only then.
    static bool GameAlive();
    static const std::vector<Platform::Ref<Core::Component<>>>* ActiveComponents();
    static GameplayObject* GetGameplayObject();
    // The one rule for whether ads may show: the gameplay object's answer, and yes without one.
    static bool ShouldDisplayAds();
    // Applies the debug flag to the in-game debug console.
    static void SetupDebug();
    // The importance of the method's MethodIndex attribute; 50 whenever there is none.
    static int GetMethodIndex(const Platform::TypeInfo& type, std::string_view methodName);

    // Called once by the bootstrap.
    void StartApplication();

    static void Describe(Platform::TypeBuilder<GameManager>& t);

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnApplicationQuit() override;

private:
    static void CallUpdateEvent();
    static void SetupThreadDispatcher();
    void CheckComponents();
    void InitComponents();
    Platform::Routine StartLoadingGame();
    void ReadyComponents();
    void InitGameplayObject();
    void CallComponentsUpdate();
    void CallComponentsOnGUI();
    void SettleAndQuitGameplayObject();
    void QuitComponents();
};

} // namespace Fernix::Core
