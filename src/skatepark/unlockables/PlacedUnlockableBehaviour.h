#pragma once
// A piece of scenery that is an unlockable: it shows its unlocked look once the item is owned and,
// if it has one, its locked look until then, switching the moment the item is unlocked. Without an
// item it switches itself off.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "skatepark/unlockables/PlacedUnlockable.h"

namespace Skatepark {

class PlacedUnlockableBehaviour : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(PlacedUnlockableBehaviour)
public:
    Fernix::Platform::Ref<PlacedUnlockable> placedUnlockable;
    Fernix::Platform::Ref<Fernix::Platform::GameObject> unlockedDisplay;
    bool hasNotUnlockedDisplay = false;
    Fernix::Platform::Ref<Fernix::Platform::GameObject> notUnlockedDisplay;

    // Shows the look of the item's state; while it is locked, listens for its unlock.
    void Setup();

    static void Describe(Fernix::Platform::TypeBuilder<PlacedUnlockableBehaviour>& t);

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Skatepark
