/*
 * Moves a saved fraction towards 1 with each game's score and keeps the GUID of the item it is
 * for. GetUnlockable makes sure a locked target is chosen, NewPercentage computes the fraction
 * without storing it, and SaveNewProgress stores it when the game stops. If the item is taken
 * first, UnlockedUnlockable empties the bar and sets m_scoreSpent, which makes the next
 * SaveNewProgress skip that game's score.
 */
#include "progression/unlocking/ProgressiveUnlockingComponent.h"

#include "core/gameplay/GameplayObject.h"
#include "core/utilities/EnumerableExtension.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/log/Log.h"
#include "progression/unlocking/ApplicationProgressiveUnlockingData.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Fernix::ProgressiveUnlocking {

using Unlockables::Unlockable;

namespace {

// A stored fraction times the points of a bar lands a hair below a whole number (0.53 × 100 gives
// 52.99998 in floats); whole points within this many of the next are that next one.
constexpr double kPointTolerance = 1e-3;

const ApplicationProgressiveUnlockingData& RequireSettings() {
    const ApplicationProgressiveUnlockingData* settings = ApplicationProgressiveUnlockingData::Data();
    // ChooseTarget reaches this inside GetUnlockable's try block, which logs the error and returns
    // null.
    if (!settings) throw std::runtime_error("Progressive unlocking has no settings asset");
    return *settings;
}

// A saved GUID that is no longer in the list gives null, so ChooseTarget replaces that target.
Unlockable* ListedWithGuid(const ApplicationProgressiveUnlockingData& settings, const std::string& guid) {
    if (guid.empty()) return nullptr;
    for (const Platform::Ref<Unlockable>& item : settings.unlockablesToUnlock)
        if (item && item->GUID() == guid) return item.Get();
    return nullptr;
}

std::vector<Unlockable*> LockedCandidates(const ApplicationProgressiveUnlockingData& settings) {
    std::vector<Unlockable*> locked;
    for (const Platform::Ref<Unlockable>& item : settings.unlockablesToUnlock)
        if (item && !item->Unlocked()) locked.push_back(item.Get());
    return locked;
}

} // namespace

void ProgressiveUnlockingComponent::Describe(Platform::TypeBuilder<ProgressiveUnlockingComponent>& t) {
    t.Name("Fernix.ProgressiveUnlocking.ProgressiveUnlockingComponent")
        .Base<Core::Component<ProgressiveUnlockingData, ProgressiveUnlockingComponent>>();
}

void ProgressiveUnlockingComponent::Ready() {
    const ApplicationProgressiveUnlockingData* settings = ApplicationProgressiveUnlockingData::Data();
    if (settings && settings->automaticallyDisplayUI)
        Core::GameplayObject::OnStopAfterGameOver().Add(
            {this, &ProgressiveUnlockingComponent::DisplayProgressionUI});
    // Added whatever the settings say, so progress is saved even when the display listener is not.
    Core::GameplayObject::OnStopAfterGameOver().Add({this, &ProgressiveUnlockingComponent::SaveNewProgress});
}

// A saved fraction that is not a number counts as an empty bar.
float ProgressiveUnlockingComponent::OldPercentage() const {
    const float stored = Data()->progressPercentage;
    // Infinities are replaced too, as they could not be turned into whole points.
    return std::isfinite(stored) ? stored : 0.0f;
}

float ProgressiveUnlockingComponent::NewPercentage() const {
    const ApplicationProgressiveUnlockingData* settings = ApplicationProgressiveUnlockingData::Data();
    const std::int32_t perBar = settings ? settings->scorePerUnlockable : 0;
    // Guards the division below; the bar then simply keeps its old fraction.
    if (perBar <= 0) {
        Platform::Log::Error("Progressive unlocking needs a scorePerUnlockable of at least 1");
        return OldPercentage();
    }
    // Counts in whole points so that rounding errors do not build up from game to game. A stored
    // 0.25 of 100 points is 25; a score of 40 makes 65, and so 0.65.
    const double product = static_cast<double>(OldPercentage()) * perBar;
    const auto points = static_cast<std::int64_t>(std::floor(product + kPointTolerance));
    const std::int64_t sum = points + Core::GameplayModules::GameplayScoreModule::Score();
    // Points beyond a full bar are dropped: 80 stored points plus a score of 40 give 1, and the
    // extra 20 are not carried over.
    return std::clamp(static_cast<float>(sum) / static_cast<float>(perBar), 0.0f, 1.0f);
}

void ProgressiveUnlockingComponent::SaveNewProgress() {
    // The flag covers one game only. Without it, the score that filled the bar for the taken item
    // would count again towards the next one.
    if (m_scoreSpent) {
        m_scoreSpent = false;
        return;
    }
    Data()->progressPercentage = NewPercentage();
}

Unlockable* ProgressiveUnlockingComponent::GetUnlockable() {
    try {
        ChooseTarget();
        return Unlockables::UnlockablesManager::GetUnlockableByGUID(Data()->unlockableGUID);
    } catch (const std::exception& error) {
        Platform::Log::Error(error.what());
        return nullptr;
    }
}

// A target that got unlocked some other way is replaced too: a full bar must never give an item
// the player already owns.
void ProgressiveUnlockingComponent::ChooseTarget() {
    const ApplicationProgressiveUnlockingData& settings = RequireSettings();
    std::string& guid = Data()->unlockableGUID;
    const Unlockable* current = ListedWithGuid(settings, guid);
    // A target that is still listed and locked is kept, so the random choice is not repeated at
    // each game's end.
    if (current && !current->Unlocked()) return;
    const std::vector<Unlockable*> locked = LockedCandidates(settings);
    if (locked.empty())
        throw std::runtime_error(
            "Progressive unlocking has no item left to offer: every listed item is unlocked");
    // guid refers to the saved record, so this assignment is what keeps the choice for later
    // games.
    guid = EnumerableExtension::PickRandom(locked)->GUID();
}

void ProgressiveUnlockingComponent::UnlockedUnlockable() {
    Data()->unlockableGUID.clear();
    Data()->progressPercentage = 0.0f;
    // Stays set until the next SaveNewProgress, which clears it.
    m_scoreSpent = true;
}

} // namespace Fernix::ProgressiveUnlocking
