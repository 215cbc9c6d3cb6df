#pragma once
// A skatepark: the template of its whole scenery. Putting it in use replaces the park in the scene;
// the template's root carries the tag "Skatepark", by which the next park finds and removes it.

#include "platform/objects/Ref.h"
#include "platform/scene/GameObject.h"
#include "unlockables/Unlockable.h"

namespace Skatepark {

class SkateparkUnlockable : public Fernix::Unlockables::Unlockable {
    FERNIX_REFLECTED(SkateparkUnlockable)
public:
    static constexpr const char* kParkTag = "Skatepark";

    Fernix::Platform::Ref<Fernix::Platform::GameObject> prefab;

    // Every park in the scene goes; a copy of this one, kept across scene loads, takes its place.
    void OnActivate() override;

    static void Describe(Fernix::Platform::TypeBuilder<SkateparkUnlockable>& t);
};

} // namespace Skatepark
