#pragma once
// Everything the player can own: an authored settings asset with a stable GUID, a name, a rarity,
// a price and hooks that take effect when it is unlocked or put in use. Subclasses (boards, parks,
// counted items) override the hooks; the unlockables manager keeps what is owned and in use.

#include "core/events/Callback.h"
#include "economy/Criteria.h"
#include "localization/LocalizationKey.h"
#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"
#include "unlockables/UnlockableRarity.h"

#include <string>
#include <vector>

namespace Fernix::Platform {
class GameObject;
class Sprite;
class Transform;
} // namespace Fernix::Platform

namespace Fernix::Unlockables::UI {
class UIModalUnlockableRendererContent;
}

namespace Fernix::Unlockables {

class Unlockable : public Platform::Asset {
    FERNIX_REFLECTED(Unlockable)
public:
    // Raised after every successful Unlock.
    Platform::Event<> OnUnlocked;
    // The display name.
    Localization::LocalizationKey name;
    UnlockableRarity rarity = UnlockableRarity::Normal;
    // False makes the item unavailable for purchase.
    bool usable = true;
    // Owned from the first launch.
    bool unlockedByDefault = false;
    // Shown in lists, pages and the showcase.
    Platform::Ref<Platform::Sprite> uiImage;
    // Orientation of previews, Euler angles in degrees.
    Platform::Vector3 rotationAngle{90.0f, 0.0f, 0.0f};
    bool showShowcaseOnUnlock = true;
    // The list-panel renderer of an item outside every category (the unlockables screens).
    Platform::Ref<UI::UIModalUnlockableRendererContent> unlockableRenderer;
    // Hides the item from the shop pages unless owned; set by the manager at start-up.
    bool notAvailableForPurchase = false;
    // The price.
    std::vector<Currency::Criteria> unlockCriteria;
    // Names of events the item is reserved for: any entry keeps it from being bought.
    std::vector<std::string> onlyAvailableWithEvents;

    // The identity: the authored GUID, or, when that is missing, invalid or all zeros, a new random
    // one that replaces it (so an item without a valid authored GUID is a new item every launch).
    const std::string& GUID() const;
    void SetGUID(std::string guid) { m_GUID = std::move(guid); }
    const std::string& AssetName() const { return Name(); }

    bool Unlocked() const;
    bool InUse() const;
    bool CanUnlock() const;

    // The display name in the player's language.
    virtual std::string GetName() const;
    void Activate() { OnActivate(); }
    // False for an item that takes effect by being owned alone: it is never the one in use.
    virtual bool CanBeInUse() const { return true; }
    // Applies the item when it is put in use (and at start-up, when it is in use).
    virtual void OnActivate() {}
    // Takes effect after the item was unlocked (also again, when it already was).
    virtual void OnUnlock() {}
    // The model shown in previews: by default a cube under parent, named with the name text.
    virtual Platform::GameObject* CreateObjectDisplay(Platform::Transform* parent);
    // Adjusts the showcase's model of the item; nothing by default.
    virtual void ShowcaseUnlockable(Platform::Transform&) {}

    // Records the item as owned, then runs onSuccess, OnUnlock and OnUnlocked in that order; onFail
    // when no unlockables manager is live. Pays nothing: callers fulfil the price first.
    void Unlock(const Callback<>& onSuccess = nullptr, const Callback<>& onFail = nullptr);
    void SetInUse();

    // The in-use unlockable whose class is exactly T (a subclass does not count), or none.
    template <class T> static T* GetActiveForType() {
        for (Unlockable* unlockable : InUseUnlockables())
            if (unlockable && &unlockable->Type() == &Platform::TypeOf<T>())
                return static_cast<T*>(unlockable);
        return nullptr;
    }

    static void Describe(Platform::TypeBuilder<Unlockable>& t);

private:
    static std::vector<Unlockable*> InUseUnlockables();

    // Assigned lazily by GUID() when the authored one is unusable.
    mutable std::string m_GUID;
};

} // namespace Fernix::Unlockables
