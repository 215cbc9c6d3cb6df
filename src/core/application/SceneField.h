#pragma once
// A serializable record naming a scene (global namespace). m_SceneAsset is the editor's reference to
// the scene and is not read at run time.

#include "platform/reflection/TypeOf.h"

#include <string>

class SceneField {
public:
    std::string m_SceneAsset;
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator std::string() const { return m_SceneName; }

    static void Describe(Fernix::Platform::TypeBuilder<SceneField>& t);
};
