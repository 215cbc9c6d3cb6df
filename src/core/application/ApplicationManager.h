#pragma once
// The bootstrap: at application load, before the first scene's objects wake, it empties the first
// scene, makes "Procedual-Preloader" active, creates the persistent "GameManager" and starts it with
// the application settings asset.

namespace Fernix::Core {
class GameManager;
}
namespace Fernix::GameSettings {
class ApplicationData;
}

namespace Fernix {

class ApplicationManager {
public:
    // Registers the load hook with the platform; the host runs it before the first frame.
    static void RegisterStartupHook();
    static void StartApplication(GameSettings::ApplicationData& data);
    static Core::GameManager* GameManager();

private:
    static void OnRuntimeMethodLoad();
    static void OnFinishStartApplication();
};

} // namespace Fernix
