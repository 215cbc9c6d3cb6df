/*
 * Answers which unlockables are owned and in use, and changes both in the save record. Unlocking
 * raises the first-time event, stores the item's GUID and runs the caller's callback; putting in
 * use stores that GUID under the category's GUID and applies the item. Lookups go the other way,
 * from stored GUIDs to items through the settings' table. Init has to run before Ready, because
 * Ready uses the UI helper that Init makes and subscribes it to the event that Init resets.
 */
#include "unlockables/UnlockablesManager.h"

#include "core/application/GameManager.h"
#include "core/settings/ApplicationData.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/Unlockable.h"

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>

namespace Fernix::Unlockables {

using Platform::Log;
using Platform::Ref;

namespace {

// The events belong to the current platform context, not to a manager, so reaching them needs no
// live manager.
struct ManagerState {
    UnlockableObjectEvent unlockedUnlockableEvent;
    UnlockableObjectEvent enabledUnlockableEvent;
};

ManagerState& State() {
    return Platform::Context::Current().State<ManagerState>();
}

// Both are empty without the settings asset.
std::span<const Ref<Unlockable>> TableOfAll() {
    // The span views the settings' own vector without copying it, so the table must not grow or
    // shrink while a loop runs over it.
    const ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data();
    return settings ? std::span<const Ref<Unlockable>>(settings->allUnlockables)
                    : std::span<const Ref<Unlockable>>();
}

std::span<UnlockableCategory> Categories() {
    ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data();
    return settings ? std::span<UnlockableCategory>(settings->unlockableCategories)
                    : std::span<UnlockableCategory>();
}

// The GUID in use for the category, or none.
const std::string* InUseGuid(const UnlockablesManagerData& data, const UnlockableCategory& category) {
    // A plain lookup leaves no empty entry behind, which SetUnlockablesInUse would take for a
    // saved choice. The returned pointer is good only while the map keeps the entry.
    const auto it = data.unlockablesInUse.find(category.GUID);
    return it == data.unlockablesInUse.end() ? nullptr : &it->second;
}

// List order decides: with A not a default item and B and C both default ones, the answer is B.
Unlockable* FirstUnlockedByDefault(const UnlockableCategory& category) {
    for (const Ref<Unlockable>& entry : category.unlockables)
        if (entry && entry->unlockedByDefault) return entry.Get();
    return nullptr;
}

// A category of items that only need to be owned (placed scenery) has no item in use.
bool HasItemInUse(const UnlockableCategory& category) {
    // One item that can be in use is enough; an empty list, or one of empty references, has none.
    return std::any_of(category.unlockables.begin(), category.unlockables.end(),
                       [](const Ref<Unlockable>& entry) { return entry && entry->CanBeInUse(); });
}

bool IsListed(const std::vector<std::string>& guids, const std::string& guid) {
    return std::find(guids.begin(), guids.end(), guid) != guids.end();
}

} // namespace

void UnlockablesManager::Describe(Platform::TypeBuilder<UnlockablesManager>& t) {
    t.Name("Fernix.Unlockables.UnlockablesManager")
        .Base<Core::Component<UnlockablesManagerData, UnlockablesManager>>();
    t.Field("unlockSoundEffect", &UnlockablesManager::unlockSoundEffect);
}

UnlockableObjectEvent& UnlockablesManager::UnlockedUnlockableEvent() {
    return State().unlockedUnlockableEvent;
}

UnlockableObjectEvent& UnlockablesManager::EnabledUnlockableEvent() {
    return State().enabledUnlockableEvent;
}

bool UnlockablesManager::IsUnlockableUnlocked(const Unlockable& unlockable) {
    // Default items are owned even without a live manager. They need this test of their own
    // because UnlockedUnlockables returns nothing until a first GUID is obtained.
    if (unlockable.unlockedByDefault) return true;
    const std::vector<Unlockable*> owned = UnlockedUnlockables();
    return std::find(owned.begin(), owned.end(), &unlockable) != owned.end();
}

bool UnlockablesManager::IsUnlockableInUse(const Unlockable& unlockable) {
    const UnlockablesManager* manager = Instance();
    if (!manager) return false;
    const auto& inUse = manager->Data()->unlockablesInUse;
    // Searches the choices of all categories and compares GUIDs rather than objects, so a copy
    // with an equal GUID counts as in use too.
    return std::any_of(inUse.begin(), inUse.end(),
                       [&unlockable](const auto& entry) { return entry.second == unlockable.GUID(); });
}

std::vector<Unlockable*> UnlockablesManager::UnlockedUnlockables() {
    const UnlockablesManager* manager = Instance();
    if (!manager) return {};
    const std::vector<std::string>& obtained = manager->Data()->unlockedUnlockablesGUIDs;
    if (obtained.empty()) return {};
    std::vector<Unlockable*> owned;
    // Walking the table instead of the saved list passes over a saved GUID that has no item, and
    // yields an item once even if its GUID was saved twice.
    for (const Ref<Unlockable>& entry : TableOfAll())
        if (entry && (entry->unlockedByDefault || IsListed(obtained, entry->GUID())))
            owned.push_back(entry.Get());
    return owned;
}

Unlockable* UnlockablesManager::GetUnlockableByGUID(const std::string& GUID) {
    for (const Ref<Unlockable>& entry : TableOfAll())
        if (entry && entry->GUID() == GUID) return entry.Get();
    Log::Warning("Unlockable with GUID: " + GUID + " not found. Please check the guid. Returning null");
    return nullptr;
}

std::vector<Unlockable*> UnlockablesManager::GetUnlockablesInUse() {
    const UnlockablesManager* manager = Instance();
    std::vector<Unlockable*> inUse;
    for (const UnlockableCategory& category : Categories()) {
        if (!HasItemInUse(category)) continue;
        // Without a manager the category still gets its entry, a null one, so callers must test
        // each pointer.
        const std::string* guid = manager ? InUseGuid(*manager->Data(), category) : nullptr;
        inUse.push_back(guid ? GetUnlockableByGUID(*guid) : nullptr);
    }
    return inUse;
}

void UnlockablesManager::UnlockUnlockable(Unlockable& unlockable, const Callback<>& onSuccess,
                                          const Callback<>& onFail) {
    Log::Info("Unlock x called");
    UnlockablesManager* manager = Instance();
    if (!manager) {
        if (onFail) onFail();
        return;
    }
    // An owned item skips the event and the record, yet onSuccess still runs below; that is how a
    // repeated unlock reaches OnUnlock again.
    if (!unlockable.Unlocked()) {
        // Listeners run before the GUID is stored, so the item does not yet count as unlocked for
        // them.
        UnlockedUnlockableEvent().Raise(&unlockable);
        manager->Data()->unlockedUnlockablesGUIDs.push_back(unlockable.GUID());
    }
    if (onSuccess) onSuccess();
}

void UnlockablesManager::SetInUse(Unlockable& unlockable) {
    if (!unlockable.Unlocked() || !unlockable.CanBeInUse()) return;
    for (const UnlockableCategory& category : Categories()) {
        if (!category.Contains(unlockable)) continue;
        // Overwriting the entry is what takes the previous item out of use. It is written before
        // OnActivate, so a hook that asks already finds the new item in use.
        Data()->unlockablesInUse[category.GUID] = unlockable.GUID();
        unlockable.OnActivate();
        // The first category in settings order that holds the item takes it; a later one holding
        // it too keeps its choice.
        break;
    }
    EnabledUnlockableEvent().Raise(&unlockable);
}

void UnlockablesManager::RedeemCode(const std::string& code, const Callback<bool>& callback) {
    if (!callback) throw std::invalid_argument("RedeemCode needs a callback for its answer");
    const ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data();
    const std::string enable =
        settings ? settings->enableDebuggingCode : ApplicationUnlockablesData::kDefaultEnableDebuggingCode;
    const std::string disable =
        settings ? settings->disableDebuggingCode : ApplicationUnlockablesData::kDefaultDisableDebuggingCode;
    if (code != enable && code != disable) {
        callback(false);
        return;
    }
    // Only the two codes get this far, so anything but the enable code means off. If both settings
    // held the same text, it would switch debugging on.
    GameSettings::ApplicationData::SetDebuggingEnabled(code == enable);
    Core::GameManager::SetupDebug();
    callback(true);
}

void UnlockablesManager::UnlockablesCheckEvents() {
    // Sets the flag but does not clear it: a usable item with one event name becomes true, while a
    // usable item without events keeps its authored value.
    for (UnlockableCategory& category : Categories())
        for (const Ref<Unlockable>& entry : category.unlockables)
            if (entry && (!entry->usable || !entry->onlyAvailableWithEvents.empty()))
                entry->notAvailableForPurchase = true;
}

void UnlockablesManager::Check() const {
    for (const UnlockableCategory& category : Categories()) {
        const std::string* guid = InUseGuid(*Data(), category);
        Log::Info("Cat: " + category.categoryname.ToString() + " - " + (guid ? *guid : std::string()));
    }
}

void UnlockablesManager::CopyUnlockableInstances() {
    // Both loops go by reference because the copy has to replace the entry in the settings' own
    // list.
    for (UnlockableCategory& category : Categories())
        for (Ref<Unlockable>& entry : category.unlockables)
            if (entry) entry = Platform::Asset::Copy(*entry.Get());
}

void UnlockablesManager::Init() {
    // Only this event is replaced; listeners of EnabledUnlockableEvent stay.
    State().unlockedUnlockableEvent = UnlockableObjectEvent();
    managerUI = std::make_unique<UnlockablesManagerUI>();
    UnlockablesCheckEvents();
}

void UnlockablesManager::Ready() {
    Log::Info("Ready");
    SetUnlockablesInUse();
    managerUI->CreateUI();
}

void UnlockablesManager::SetUnlockablesInUse() {
    std::map<std::string, std::string>& inUse = Data()->unlockablesInUse;
    for (const UnlockableCategory& category : Categories()) {
        if (!HasItemInUse(category)) continue;
        // Fills gaps only. With nothing saved and a list of A (not default) and B (default), B's
        // GUID is stored and B applied; with A's GUID saved, the entry stays and A is applied.
        if (!inUse.contains(category.GUID)) {
            const Unlockable* first = FirstUnlockedByDefault(category);
            if (!first) {
                Log::Error("The unlockables category " + category.categoryname.Key() +
                           " has no item unlocked by default");
                // Leaving before the assignment keeps an empty GUID out of the save record.
                continue;
            }
            inUse[category.GUID] = first->GUID();
        }
        // A saved GUID that the table does not know stays in the record, and nothing is applied
        // for its category. Items are applied directly, so this step raises no
        // EnabledUnlockableEvent.
        if (Unlockable* unlockable = GetUnlockableByGUID(inUse[category.GUID])) unlockable->OnActivate();
    }
}

} // namespace Fernix::Unlockables
