/*
 * Replaces the scenery by tag search and instantiation, keeping no pointer to the current park.
 */
#include "skatepark/unlockables/SkateparkUnlockable.h"

#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"

namespace Skatepark {

using namespace Fernix::Platform;

void SkateparkUnlockable::Describe(TypeBuilder<SkateparkUnlockable>& t) {
    t.Name("SkateparkUnlockable").Base<Unlockable>();
    t.Field("prefab", &SkateparkUnlockable::prefab);
}

void SkateparkUnlockable::OnActivate() {
    Log::Info("Activated skatepark with name: " + GetName());
    // Clearing comes first, because the new park carries the same tag and this search would find
    // it too.
    for (GameObject* park : GameObject::FindGameObjectsWithTag(kParkTag))
        Object::Destroy(park);
    // Without a template the scene is left with no park.
    if (!prefab) return;
    GameObject* park = GameObject::Instantiate(*prefab, Vector3(), Quaternion::identity);
    Object::DontDestroyOnLoad(park);
}

} // namespace Skatepark
