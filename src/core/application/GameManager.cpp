#include "core/application/GameManager.h"

#include "core/application/QuitState.h"
#include "core/application/ThreadDispatcher.h"
#include "core/attributes/Methods.h"
#include "core/gameplay/GameplayObject.h"
#include "core/settings/ApplicationData.h"
#include "core/utilities/ErrorText.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Fernix::Core {

using Platform::Log;
using Platform::Ref;

namespace {

struct GameManagerState {
    Platform::Event<> onGameReady;
    Platform::Event<> updateEvent;
    Ref<GameManager> instance;
    bool gameAlive = false;
    // Empty until InitComponents begins, which tells "not started" apart from "started with no
    // components".
    std::optional<std::vector<Ref<Core::Component<>>>> activeComponents;
};

GameManagerState& State() {
    return Platform::Context::Current().State<GameManagerState>();
}

// Used for a component whose Quit has no MethodIndex; a higher number quits later.
constexpr int DefaultImportance = 50;
constexpr int TargetFrameRate = 80;

} // namespace

namespace Detail {
const std::vector<Ref<Core::Component<>>>* ActiveComponents() {
    return GameManager::ActiveComponents();
}
} // namespace Detail

void GameManager::Describe(Platform::TypeBuilder<GameManager>& t) {
    t.Name("Fernix.Core.GameManager").Base<Behaviour>();
}

Platform::Event<>& GameManager::OnGameReady() {
    return State().onGameReady;
}
Platform::Event<>& GameManager::UpdateEvent() {
    return State().updateEvent;
}
GameManager* GameManager::Instance() {
    return State().instance.Get();
}
bool GameManager::GameAlive() {
    return State().gameAlive;
}

const std::vector<Ref<Core::Component<>>>* GameManager::ActiveComponents() {
    const auto& active = State().activeComponents;
    // Null before InitComponents has begun. During it the list holds the components reached so
    // far, including the one being initialised.
    return active ? &*active : nullptr;
}

GameplayObject* GameManager::GetGameplayObject() {
    GameManager* instance = Instance();
    return instance ? instance->gameplayObject.Get() : nullptr;
}

bool GameManager::ShouldDisplayAds() {
    const GameplayObject* gameplay = GetGameplayObject();
    return !gameplay || gameplay->ShouldDisplayAds();
}

void GameManager::StartApplication() {
    // Set first, so that a component's Create or Init can already use Instance and
    // GetGameplayObject.
    State().instance = this;
    Platform::Time::SetTargetFrameRate(TargetFrameRate);
    DontDestroyOnLoad(GetGameObject());
    StartRoutine(StartLoadingGame());
    SetupThreadDispatcher();
    // Dead entries must go before InitComponents, which tests for none but not for IsAlive before
    // it reads a name and copies.
    CheckComponents();
    InitComponents();
}

void GameManager::SetupThreadDispatcher() {
    Platform::GameObject* object = Platform::GameObject::Create("MainThreadDispatcher");
    object->AddComponent<ThreadDispatcher>();
    DontDestroyOnLoad(object);
}

void GameManager::CheckComponents() {
    std::erase_if(components,
                  [](const Ref<Core::Component<>>& entry) { return !entry || !entry->IsAlive(); });
}

// Each component is copied, created and initialised before the next is copied, so an Init reaches
// only the components before it in the list. A failed Create is logged here; Init and Ready log their
// own failures inside CallInit and CallReady, so one component's error never stops the others.
void GameManager::InitComponents() {
    std::vector<Ref<Core::Component<>>>& active = State().activeComponents.emplace();
    for (Ref<Core::Component<>>& entry : components) {
        if (!entry) continue;
        const std::string name = entry->Name();
        Core::Component<>* copy = Platform::Asset::Copy<Core::Component<>>(*entry);
        copy->SetName(name);
        entry = copy;
        active.push_back(entry);
        try {
            copy->Create();
        } catch (...) {
            Log::Error("Error creating " + name + ": " + CurrentErrorMessage());
        }
        copy->CallInit();
    }
}

Platform::Routine GameManager::StartLoadingGame() {
    if (!gameplayObject) throw std::logic_error("The application settings name no gameplay object");
    Platform::AsyncOperation load =
        Platform::SceneManager::LoadSceneAsync(gameplayObject->gameplayScene.SceneName());
    auto nextFrame = Platform::Wait::NextFrame(); // named: g++ 12 destroys co_await temporaries twice
    // Tests the load once a frame, so the game loop keeps running meanwhile.
    while (!load.IsDone())
        co_await nextFrame;
    if (load.Failed()) co_return; // without its scene the game never becomes ready
    SetupDebug();
    // Components come first so that the gameplay object and its modules can rely on them, and
    // OnGameReady comes last, when all of these have been readied.
    ReadyComponents();
    InitGameplayObject();
    gameplayObject->ReadyModules();
    State().onGameReady.Raise();
}

void GameManager::ReadyComponents() {
    const std::vector<Ref<Core::Component<>>> list = components;
    for (const Ref<Core::Component<>>& entry : list)
        if (entry) entry->CallReady();
}

void GameManager::InitGameplayObject() {
    gameplayObject->Init();
    gameplayObject->PrepareModules();
    // Set once the modules are prepared but before ReadyModules, which therefore sees the game
    // alive. If Init or PrepareModules throws, it stays false.
    State().gameAlive = true;
}

// The console object is made at most once; with the flag off it is hidden and destroyed again.
void GameManager::SetupDebug() {
    Platform::DebugConsole* console = Platform::DebugConsoles::Instance();
    if (!console) console = &Platform::DebugConsoles::Create();
    const bool debugging = GameSettings::ApplicationData::DebuggingEnabled();
    if (!debugging) {
        console->Hide();
        Platform::DebugConsoles::Destroy();
        return;
    }
    console->Show();
    Log::Error("Debug mode activated True");
}

void GameManager::Update() {
    // Nothing here waits for gameAlive, so the gameplay object and the components must cope with
    // an update that comes before their ready step.
    if (gameplayObject) gameplayObject->Update();
    CallUpdateEvent();
    CallComponentsUpdate();
}

void GameManager::FixedUpdate() {
    if (gameplayObject) gameplayObject->FixedUpdate();
}

void GameManager::OnGUI() {
    CallComponentsOnGUI();
}

void GameManager::CallUpdateEvent() {
    State().updateEvent.Raise();
}

// Copies are walked so that a component may be destroyed during the pass.
void GameManager::CallComponentsUpdate() {
    const std::vector<Ref<Core::Component<>>> list = components;
    for (const Ref<Core::Component<>>& entry : list)
        if (entry) entry->CallUpdate();
}

void GameManager::CallComponentsOnGUI() {
    const std::vector<Ref<Core::Component<>>> list = components;
    for (const Ref<Core::Component<>>& entry : list)
        if (entry) entry->CallOnGUI();
}

void GameManager::OnApplicationQuit() {
    State().gameAlive = false;
    if (gameplayObject) SettleAndQuitGameplayObject();
    QuitComponents();
    QuitState::MarkQuit();
}

// A failure here must not cost the components their Quit, above all the final save.
void GameManager::SettleAndQuitGameplayObject() {
    try {
        gameplayObject->SettleAtQuit();
    } catch (...) {
        Log::Error("Error settling the game at quit: " + CurrentErrorMessage());
    }
    gameplayObject->Quit();
}

// By MethodIndex importance, ascending and stable: list order, the save-data component last. One
// component's failure must not cost the others their Quit, above all the final save.
void GameManager::QuitComponents() {
    std::vector<std::pair<int, Ref<Core::Component<>>>> ordered;
    for (const Ref<Core::Component<>>& entry : components)
        if (entry) ordered.emplace_back(GetMethodIndex(entry->Type(), "Quit"), entry);
    // Importances 50, 100, 50 for A, B, C give the order A, C, B: equal values keep their list
    // order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [importance, entry] : ordered) {
        // Tested again because the Quit of an earlier component may have destroyed this one.
        if (!entry) continue;
        try {
            entry->Quit();
        } catch (...) {
            Log::Error("Error quitting " + entry->Name() + ": " + CurrentErrorMessage());
        }
    }
}

int GameManager::GetMethodIndex(const Platform::TypeInfo& type, std::string_view methodName) {
    try {
        // A missing method, a method without the attribute and a lookup that throws all give 50,
        // so a component is never left out of the quit order.
        if (!Methods::Find(type, methodName)) return DefaultImportance;
        if (const auto* index = Methods::FindAttribute<MethodIndex>(type, methodName))
            return index->importance;
    } catch (...) {
        // An ambiguous name counts as no attribute.
    }
    return DefaultImportance;
}

} // namespace Fernix::Core
