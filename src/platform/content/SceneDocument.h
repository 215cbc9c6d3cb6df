#pragma once
// Scenes authored as documents: content/scenes/<name>.json, {"objects": [object, …]}.

#include <string>

namespace Fernix::Platform {

class Scene;

class SceneDocument {
public:
    static bool Exists(const std::string& sceneName);
    // Creates the scene's objects in `scene` and wakes them. Raises ContentError on a defect.
    static void Load(const std::string& sceneName, Scene& scene);
};

} // namespace Fernix::Platform
