/*
 * Owns the scenes of the current Context and runs queued loads and unloads. The request methods
 * only append to a pending list and hand back a shared result; ProcessPendingOperations carries
 * the work out on a later call, tearing down root objects, updating the active scene and then
 * running the completion callbacks. The persistent scene is stored apart from the ordinary list,
 * which is what keeps it out of single-mode replacement.
 */
#include "platform/scene/Scene.h"

#include "platform/content/SceneDocument.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/objects/Object.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

// An unload identifies its scene by handle rather than by pointer, because the scene may be gone
// by the time the request is processed. A load leaves the handle at 0, which no scene has since
// numbering starts at 1.
struct PendingOperation {
    enum class Kind { Load, Unload } kind;
    std::string sceneName;
    int sceneHandle = 0;
    int requestedFrame = 0;
    std::shared_ptr<AsyncOperation::SharedState> state;
};

struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    Scene* active = nullptr;
    int nextHandle = 1;
    int frame = 0;
    std::vector<PendingOperation> pending;

    SceneState() {
        // The engine always has an active scene, as if the application had opened one.
        scenes.push_back(std::make_unique<Scene>("Untitled", nextHandle++));
        active = scenes.back().get();
    }
};

SceneState& State() { return Context::Current().State<SceneState>(); }

// The result flags are set before the callbacks run, so a callback already sees the finished
// state. Moving the list out first means a callback that changes it can't disturb this loop.
void Complete(const PendingOperation& operation, bool failed) {
    operation.state->done = true;
    operation.state->failed = failed;
    const auto callbacks = std::move(operation.state->completed);
    for (const auto& callback : callbacks) callback();
}

// The scene is freed by the final erase, so the pointer must not be used after this returns.
void DestroyScene(SceneState& state, Scene* scene) {
    // A copy of the root list, so the loop stays valid if teardown removes roots from the scene.
    const std::vector<GameObject*> roots = scene->GetRootGameObjects();
    for (GameObject* root : roots) ObjectLifetime::Teardown(root);
    scene->SetLoaded(false);
    std::erase_if(state.scenes, [scene](const auto& owned) { return owned.get() == scene; });
}

void FinishLoad(SceneState& state, const PendingOperation& operation) {
    if (!SceneDocument::Exists(operation.sceneName)) {
        Log::Error("Scene '" + operation.sceneName + "' couldn't be loaded: it is not in the content");
        Complete(operation, true);
        return;
    }
    // Single mode: every scene but the persistent one goes first.
    std::vector<Scene*> old;
    // The old scenes are noted before the new one joins the list, and separately from it, since
    // DestroyScene erases from state.scenes.
    for (const auto& scene : state.scenes) old.push_back(scene.get());
    auto owned = std::make_unique<Scene>(operation.sceneName, state.nextHandle++);
    Scene* scene = owned.get();
    state.scenes.push_back(std::move(owned));
    // The new scene becomes active before the old ones are torn down, so code that runs during
    // teardown finds an active scene that outlasts it.
    state.active = scene;
    for (Scene* previous : old) DestroyScene(state, previous);
    try {
        SceneDocument::Load(operation.sceneName, *scene);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    Complete(operation, false);
}

void FinishUnload(SceneState& state, const PendingOperation& operation) {
    const auto it = std::find_if(state.scenes.begin(), state.scenes.end(),
                                 [&](const auto& s) { return s->Handle() == operation.sceneHandle; });
    // Fails for a scene that has already gone and for the last ordinary scene, so the list never
    // becomes empty. The persistent scene isn't in this list, so unloading it fails too.
    if (it == state.scenes.end() || state.scenes.size() == 1) {
        Complete(operation, true);
        return;
    }
    Scene* scene = it->get();
    if (state.active == scene) state.active = nullptr;
    DestroyScene(state, scene);
    if (!state.active) state.active = state.scenes.front().get();
    Complete(operation, false);
}

} // namespace

// Adding a root twice leaves its first position unchanged.
void Scene::AddRoot(GameObject* object) {
    if (std::find(m_roots.begin(), m_roots.end(), object) == m_roots.end()) m_roots.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) { std::erase(m_roots, object); }

void Scene::SetRootIndex(GameObject* object, int index) {
    RemoveRoot(object);
    // Taken after the removal, so index counts the list without the object: moving A to 1 in A, B,
    // C gives B, A, C.
    const int last = static_cast<int>(m_roots.size());
    m_roots.insert(m_roots.begin() + (index < 0 || index > last ? last : index), object);
}

Scene& SceneManager::GetActiveScene() { return *State().active; }

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.IsLoaded() || &scene == State().persistent.get()) return false;
    State().active = &scene;
    return true;
}

// The new scene is appended without becoming active.
Scene& SceneManager::CreateScene(std::string name) {
    SceneState& state = State();
    state.scenes.push_back(std::make_unique<Scene>(std::move(name), state.nextHandle++));
    return *state.scenes.back();
}

// The earliest created scene wins when names repeat, and the persistent scene is not searched.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : State().scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    SceneState& state = State();
    std::vector<Scene*> result;
    for (const auto& scene : state.scenes) result.push_back(scene.get());
    result.push_back(state.persistent.get());
    return result;
}

Scene& SceneManager::PersistentScene() { return *State().persistent; }

AsyncOperation SceneManager::LoadSceneAsync(std::string name) {
    SceneState& state = State();
    auto shared = std::make_shared<AsyncOperation::SharedState>();
    state.pending.push_back({PendingOperation::Kind::Load, std::move(name), 0, state.frame, shared});
    return AsyncOperation(shared);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene& scene) {
    SceneState& state = State();
    auto shared = std::make_shared<AsyncOperation::SharedState>();
    state.pending.push_back({PendingOperation::Kind::Unload, scene.Name(), scene.Handle(), state.frame, shared});
    return AsyncOperation(shared);
}

void SceneManager::ProcessPendingOperations() {
    SceneState& state = State();
    // The counter advances first, so a request stamped 5 becomes due when it reaches 6.
    ++state.frame;
    // Only operations asked for in an earlier frame complete now.
    std::vector<PendingOperation> due;
    std::erase_if(state.pending, [&](const PendingOperation& operation) {
        if (operation.requestedFrame >= state.frame) return false;
        due.push_back(operation);
        return true;
    });
    // Works on a separate list because a callback may request another operation, which appends to
    // state.pending and waits for the next call.
    for (const PendingOperation& operation : due) {
        if (operation.kind == PendingOperation::Kind::Load)
            FinishLoad(state, operation);
        else
            FinishUnload(state, operation);
    }
}

} // namespace Fernix::Platform
