/*
 * Registers both strings of the scene record under their own member names.
 */
#include "core/application/SceneField.h"

void SceneField::Describe(Fernix::Platform::TypeBuilder<SceneField>& t) {
    t.Name("SceneField");
    t.Field("m_SceneAsset", &SceneField::m_SceneAsset);
    t.Field("m_SceneName", &SceneField::m_SceneName);
}
