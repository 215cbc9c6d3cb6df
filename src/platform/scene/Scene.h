#pragma once
// Scenes: the active scene and its root objects, empty scenes made at run time, and scenes
// loaded by name from content, asynchronously and in single mode.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
    const std::string& Name() const { return m_name; }
    int Handle() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return m_roots; }
    int RootCount() const { return static_cast<int>(m_roots.size()); }

    // Engine internals
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    // Moves a root to index (past the end or negative: last).
    void SetRootIndex(GameObject* object, int index);
    void SetLoaded(bool loaded) { m_loaded = loaded; }

private:
    std::string m_name;
    int m_handle;
    bool m_loaded = true;
    std::vector<GameObject*> m_roots;
};

// The progress of an asynchronous scene operation; done on a later frame than requested.
class AsyncOperation {
public:
    bool IsDone() const { return m_state->done; }
    float Progress() const { return m_state->done ? 1.0f : 0.0f; }
    bool Failed() const { return m_state->failed; }

    struct SharedState {
        bool done = false;
        bool failed = false;
        std::vector<std::function<void()>> completed;
    };
    explicit AsyncOperation(std::shared_ptr<SharedState> state) : m_state(std::move(state)) {}

private:
    std::shared_ptr<SharedState> m_state;
};

class SceneManager {
public:
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene& CreateScene(std::string name);
    static Scene* GetSceneByName(std::string_view name);
    static std::vector<Scene*> LoadedScenes();
    // The scene that holds objects kept across loads.
    static Scene& PersistentScene();

    // Loads content/scenes/<name>.json on a later frame, replacing every scene but the
    // persistent one. An unknown scene logs an error and the operation fails.
    static AsyncOperation LoadSceneAsync(std::string name);
    static AsyncOperation UnloadSceneAsync(Scene& scene);

    // Completes the operations requested in earlier frames (called by the player loop).
    static void ProcessPendingOperations();
};

} // namespace Fernix::Platform
