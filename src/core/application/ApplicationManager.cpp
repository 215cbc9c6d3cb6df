/*
 * Takes the application from the platform's load hook to a running GameManager. The hook looks up
 * the settings asset and passes it to StartApplication, which starts the stopwatch, swaps the
 * first scene for an empty one and hands the settings to a new GameManager. When that manager
 * raises OnGameReady, the time taken is logged. The manager and the stopwatch are kept in the
 * current context's state.
 */
#include "core/application/ApplicationManager.h"

#include "core/application/GameManager.h"
#include "core/application/StartupTime.h"
#include "core/settings/ApplicationData.h"
#include "platform/host/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <chrono>
#include <optional>

namespace Fernix {

using Platform::Log;

namespace {

struct BootstrapState {
    Platform::Ref<Core::GameManager> gameManager;
    // Holds a value from the start of the application until the first ready event.
    std::optional<std::chrono::steady_clock::time_point> startupStopWatch;
};

BootstrapState& State() {
    return Platform::Context::Current().State<BootstrapState>();
}

// Nothing of the scene the platform opened at launch is used.
void ReplaceFirstScene() {
    Platform::Scene& first = Platform::SceneManager::GetActiveScene();
    const std::vector<Platform::GameObject*> roots = first.GetRootGameObjects();
    for (Platform::GameObject* root : roots)
        Platform::Object::Destroy(root);
    // The new scene is made and activated before the old one is unloaded, so there is an active
    // scene throughout.
    Platform::Scene& preloader = Platform::SceneManager::CreateScene("Procedual-Preloader");
    Platform::SceneManager::SetActiveScene(preloader);
    Platform::SceneManager::UnloadSceneAsync(first);
}

} // namespace

void ApplicationManager::RegisterStartupHook() {
    Platform::Application::AddStartupHook(&OnRuntimeMethodLoad);
}

Core::GameManager* ApplicationManager::GameManager() {
    return State().gameManager.Get();
}

void ApplicationManager::OnRuntimeMethodLoad() {
    GameSettings::ApplicationData* data = GameSettings::ApplicationData::Data();
    // Without settings nothing is started, and the first scene is left as it was.
    if (!data) {
        Log::Error("[ApplicationManager] No application settings in the content (" +
                   GameSettings::ApplicationDataHolderBase::ResourcePath(
                       Platform::TypeOf<GameSettings::ApplicationData>()) +
                   ")");
        return;
    }
    StartApplication(*data);
}

void ApplicationManager::StartApplication(GameSettings::ApplicationData& data) {
    Log::Info("[ApplicationManager] Starting application.");
    BootstrapState& state = State();
    state.startupStopWatch = std::chrono::steady_clock::now();
    ReplaceFirstScene();

    Platform::GameObject* object = Platform::GameObject::Create("GameManager");
    auto* gameManager = object->AddComponent<Core::GameManager>();
    state.gameManager = gameManager;
    // Both fields must be set before StartApplication, which reads them. The list is copied, so
    // the manager can later swap its entries for copies without changing the asset's list.
    gameManager->components = data.components;
    gameManager->gameplayObject = data.gameplayObject;
    gameManager->StartApplication();
    Core::GameManager::OnGameReady().Add(&OnFinishStartApplication);
}

void ApplicationManager::OnFinishStartApplication() {
    BootstrapState& state = State();
    // A further ready event finds the stopwatch cleared and logs nothing.
    if (!state.startupStopWatch) return;
    const auto elapsed = std::chrono::steady_clock::now() - *state.startupStopWatch;
    state.startupStopWatch.reset();
    // The span counts ticks of 100 nanoseconds: 1.5 seconds is 1,500,000,000 ns, or 15,000,000
    // ticks.
    const Platform::TimeSpan span(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() /
                                  100);
    Log::Info("[ApplicationManager] Application ready, time to ready: " + FormatStartupTime(span));
}

} // namespace Fernix
