/*
 * Keeps a count per GUID in the manager's save record for items that can be unlocked repeatedly.
 * An unlock only schedules a delayed call, which takes the GUID off the obtained list and then
 * adds the amount. Additions and subtractions go through wrapping arithmetic and are then checked
 * against the rule on negative counts.
 */
#include "unlockables/MultipleUnlockable.h"

#include "economy/WrappingArithmetic.h"
#include "platform/tween/Tweens.h"
#include "unlockables/UnlockablesManager.h"

#include <algorithm>

namespace Fernix::Unlockables {

namespace {

constexpr float kRelistDelaySeconds = 0.1f;

} // namespace

void MultipleUnlockable::Describe(Platform::TypeBuilder<MultipleUnlockable>& t) {
    t.Name("Fernix.Unlockables.MultipleUnlockable").Base<Unlockable>();
    t.Field("amount", &MultipleUnlockable::amount);
    t.Field("canBeNegative", &MultipleUnlockable::canBeNegative);
}

std::string MultipleUnlockable::GetName() const {
    return std::to_string(amount) + " " + Unlockable::GetName();
}

std::int32_t* MultipleUnlockable::CountEntry() {
    UnlockablesManager* manager = UnlockablesManager::Instance();
    // Indexing makes a missing entry, so even reading the amount of an item never obtained adds a
    // zero to the record.
    return manager ? &manager->Data()->unlockablesAmount[GUID()] : nullptr;
}

std::int32_t MultipleUnlockable::GetAmount() {
    const std::int32_t* count = CountEntry();
    return count ? *count : 0;
}

void MultipleUnlockable::AddAmount(std::int32_t change) {
    if (std::int32_t* count = CountEntry()) *count = Currency::WrappingAdd(*count, change);
    ZeroIfNegativeNotAllowed();
}

void MultipleUnlockable::SubtractAmount(std::int32_t change) {
    // For a plain counted item with a count of 2, a change of 5 stores -3, which the next line
    // resets to 0 unless canBeNegative is set.
    if (std::int32_t* count = CountEntry()) *count = Currency::WrappingSubtract(*count, change);
    ZeroIfNegativeNotAllowed();
}

// Asks the overridden GetAmount, so a currency item looks at its balance.
void MultipleUnlockable::ZeroIfNegativeNotAllowed() {
    if (canBeNegative || GetAmount() >= 0) return;
    if (std::int32_t* count = CountEntry()) *count = 0;
}

void MultipleUnlockable::OnUnlock() {
    // The item may be destroyed during the delay; the reference is tested when the call fires,
    // where a raw this could dangle.
    const Platform::Ref<MultipleUnlockable> self(this);
    Platform::Tweens::DelayedCall(kRelistDelaySeconds, [self] {
        if (self) self->CountUnlock();
    });
}

// Off the obtained list, so the next unlock counts as a first one again.
void MultipleUnlockable::CountUnlock() {
    // Looked up when the delay ends, since the manager may be gone by then; the unlock is then not
    // counted.
    UnlockablesManager* manager = UnlockablesManager::Instance();
    if (!manager) return;
    std::vector<std::string>& obtained = manager->Data()->unlockedUnlockablesGUIDs;
    if (const auto it = std::find(obtained.begin(), obtained.end(), GUID()); it != obtained.end())
        obtained.erase(it);
    AddAmount(amount);
}

} // namespace Fernix::Unlockables
