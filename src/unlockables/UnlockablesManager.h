#pragma once
// The unlockables component: keeps in the save data which unlockables are owned, which one is in
// use per category and the counts of counted items; unlocks, puts in use, looks up by GUID and
// raises the events the rest of the game listens to. It also answers the redeem codes.

#include "core/components/Component.h"
#include "core/events/Callback.h"
#include "platform/objects/Ref.h"
#include "unlockables/UnlockableEvents.h"
#include "unlockables/UnlockablesManagerData.h"
#include "unlockables/UnlockablesManagerUI.h"

#include <memory>
#include <string>
#include <vector>

namespace Fernix::Platform {
class AudioClip;
}

namespace Fernix::Unlockables {

class Unlockable;

class UnlockablesManager : public Core::Component<UnlockablesManagerData, UnlockablesManager> {
    FERNIX_REFLECTED(UnlockablesManager)
public:
    // Raised when an unlockable is unlocked for the first time (Init drops earlier listeners).
    static UnlockableObjectEvent& UnlockedUnlockableEvent();
    // Raised whenever an unlocked unlockable is put in use.
    static UnlockableObjectEvent& EnabledUnlockableEvent();

    // Played by the unlock showcase.
    Platform::Ref<Platform::AudioClip> unlockSoundEffect;
    // The screens' side of the manager, made by Init.
    std::unique_ptr<UnlockablesManagerUI> managerUI;

    // Listed as obtained (and in the GUID table), or unlocked by default.
    static bool IsUnlockableUnlocked(const Unlockable& unlockable);
    static bool IsUnlockableInUse(const Unlockable& unlockable);
    // The items of the GUID table that are owned, in table order; empty without a live manager or
    // while nothing is listed as obtained (so also when only default items are owned).
    static std::vector<Unlockable*> UnlockedUnlockables();
    // The first item of the GUID table with exactly this GUID; none, with a warning, if there is none.
    static Unlockable* GetUnlockableByGUID(const std::string& GUID);
    // One entry per category that has an item in use (placed scenery has none), in category order:
    // the item in use, or none when its GUID is unknown.
    static std::vector<Unlockable*> GetUnlockablesInUse();

    // Puts an unlocked item in use in its category and applies it; EnabledUnlockableEvent follows
    // (also for an item in no category). A locked item is left alone.
    void SetInUse(Unlockable& unlockable);
    // "opentools" switches the debug mode on and "closedtools" off (the configured codes, compared
    // exactly); callback hears whether the code was one of them. Raises std::invalid_argument
    // without a callback.
    static void RedeemCode(const std::string& code, const Callback<bool>& callback);
    // Marks every item that is not usable or is reserved for events as not for sale.
    static void UnlockablesCheckEvents();
    // Debug: logs the GUID in use for every category.
    void Check() const;
    // Replaces every category entry by a copy, so run-time changes leave the authored assets alone.
    void CopyUnlockableInstances();

    static void Describe(Platform::TypeBuilder<UnlockablesManager>& t);

protected:
    void Init() override;
    void Ready() override;

private:
    friend class Unlockable;
    // Records the item as obtained (raising UnlockedUnlockableEvent the first time), then runs
    // onSuccess; onFail when no manager is live.
    static void UnlockUnlockable(Unlockable& unlockable, const Callback<>& onSuccess,
                                 const Callback<>& onFail);
    // Gives every category without an item in use its first default item, and applies each in use.
    void SetUnlockablesInUse();
};

} // namespace Fernix::Unlockables
