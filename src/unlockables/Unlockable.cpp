/*
 * Gives an unlockable its identity and passes questions of ownership and use on to the unlockables
 * manager, which holds the saved state. Unlocking joins the caller's callback and the item's own
 * hooks into one chain and hands it to the manager, so they run only once the item is recorded.
 * The item itself stores nothing about being owned or in use.
 */
#include "unlockables/Unlockable.h"

#include "economy/CriteriaExtensions.h"
#include "unlockables/CubeDisplay.h"
#include "unlockables/Guid.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"
#include "platform/ui/Sprite.h"

#include <stdexcept>

namespace Fernix::Unlockables {

void Unlockable::Describe(Platform::TypeBuilder<Unlockable>& t) {
    t.Name("Fernix.Unlockables.Unlockable").Base<Asset>();
    // Content and saves keep the field names as first authored, misspellings included.
    t.Field("OnUnlocked", &Unlockable::OnUnlocked);
    t.Field("name", &Unlockable::name);
    t.Field("rarity", &Unlockable::rarity);
    t.Field("useable", &Unlockable::usable);
    t.Field("unlockedByDefault", &Unlockable::unlockedByDefault);
    t.Field("uiImage", &Unlockable::uiImage);
    t.Field("rotationAngle", &Unlockable::rotationAngle);
    t.Field("showShowcaseOnUnlock", &Unlockable::showShowcaseOnUnlock);
    t.Field("unlockableRenderer", &Unlockable::unlockableRenderer);
    t.Field("notAvailibleForPurchase", &Unlockable::notAvailableForPurchase);
    t.Field("unlockCirteria", &Unlockable::unlockCriteria);
    t.Field("onlyAvailibleWithEvents", &Unlockable::onlyAvailableWithEvents);
    t.Field("m_GUID", &Unlockable::m_GUID);
}

const std::string& Unlockable::GUID() const {
    // A generated GUID passes this same check, so later calls on this object return it again.
    if (!Guid::IsUsable(m_GUID)) m_GUID = Guid::NewText();
    return m_GUID;
}

bool Unlockable::Unlocked() const {
    return UnlockablesManager::IsUnlockableUnlocked(*this);
}

bool Unlockable::InUse() const {
    return UnlockablesManager::IsUnlockableInUse(*this);
}

bool Unlockable::CanUnlock() const {
    // Looks at the price alone: being owned already, not usable or reserved for events makes no
    // difference here.
    return Currency::CriteriaExtensions::CanFulfillCriteria(unlockCriteria);
}

std::string Unlockable::GetName() const {
    return name.ToString();
}

Platform::GameObject* Unlockable::CreateObjectDisplay(Platform::Transform* parent) {
    return CreateCubeDisplay(GetName(), parent);
}

void Unlockable::Unlock(const Callback<>& onSuccess, const Callback<>& onFail) {
    Callback<> chain = onSuccess;
    // On a first unlock the whole order is the manager's UnlockedUnlockableEvent, the GUID's
    // record, onSuccess, OnUnlock, then OnUnlocked.
    chain += Callback<>([this] { OnUnlock(); });
    chain += Callback<>([this] { OnUnlocked.Raise(); });
    UnlockablesManager::UnlockUnlockable(*this, chain, onFail);
}

void Unlockable::SetInUse() {
    UnlockablesManager* manager = UnlockablesManager::Instance();
    // Unlocked() and InUse() still answer without a manager, but a change that cannot be saved is
    // reported to the caller.
    if (!manager) throw std::logic_error("No unlockables manager is live to put " + AssetName() + " in use");
    manager->SetInUse(*this);
}

std::vector<Unlockable*> Unlockable::InUseUnlockables() {
    return UnlockablesManager::GetUnlockablesInUse();
}

} // namespace Fernix::Unlockables
