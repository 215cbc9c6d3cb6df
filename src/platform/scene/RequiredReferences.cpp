/*
 * Collects the names of all absent references before logging, so a single error line covers every
 * gap and the behaviour is disabled once.
 */
#include "platform/scene/RequiredReferences.h"

#include "platform/log/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Fernix::Platform {

bool RequireReferences(Behaviour& behaviour, std::initializer_list<RequiredReference> references) {
    std::string missing;
    // Entries after the first get a leading comma, so absent fields a and b read as "a", "b".
    for (const RequiredReference& reference : references)
        if (!reference.present)
            missing += (missing.empty() ? "\"" : ", \"") + std::string(reference.field) + "\"";
    if (missing.empty()) return true;
    const GameObject* object = behaviour.GetGameObject();
    Log::Error(behaviour.Type().name + " on \"" + (object ? object->Name() : std::string()) +
               "\" is switched off: it has no " + missing);
    behaviour.SetEnabled(false);
    return false;
}

} // namespace Fernix::Platform
