/*
 * Keeps the saved stage and answers questions about it by combining it with the settings through
 * StageLayout. Ready activates the level of the saved stage, then hooks the end of each game,
 * where Advance raises the stage and ActivateLevelLater activates the level that results. The
 * position getters work on the raw saved stage, while GetLevel and GetNextLevel first pass
 * UsableSettings and cap the stage at the last one. The level lookups find the live component
 * through Instance, so they also work from callbacks that hold no component.
 */
#include "progression/stage/StageProgressionComponent.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "progression/stage/ApplicationStageProgressionData.h"
#include "progression/stage/StageLayout.h"
#include "progression/stage/StageProgression_UIWidget.h"
#include "unlockables/Unlockable.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

namespace Fernix::StageProgressionComponent {

namespace {

constexpr float kActivationDelaySeconds = 0.1f;

// Fault texts already logged, kept in the current Context so that repeated level lookups do not
// repeat the same error.
struct StageState {
    std::set<std::string> reportedFaults;
};

const ApplicationStageProgressionData* Settings() {
    return ApplicationStageProgressionData::Data();
}

// The settings when they can give the saved stage a level; otherwise none, the reason logged once.
const ApplicationStageProgressionData* UsableSettings() {
    const ApplicationStageProgressionData* settings = Settings();
    if (!settings) return nullptr;
    const std::string fault = StageLayout::Fault(*settings, StageProgressionComponent::GetLevelCount());
    if (fault.empty()) return settings;
    // insert reports true only for a text not yet in the set, so a different fault, or the same
    // one with other numbers, is logged again.
    if (Platform::Context::Current().State<StageState>().reportedFaults.insert(fault).second)
        Platform::Log::Error(fault);
    return nullptr;
}

// The stage whose level is in play: past the last stage, the last one.
int PlayedStage(const ApplicationStageProgressionData& settings) {
    // Relies on UsableSettings having passed: MaxLevel is then at least 1 and the stage not
    // negative, so the result is a valid index. With 12 stages, a saved stage of 12 plays stage
    // 11.
    return std::min(StageProgressionComponent::GetLevelCount(), StageLayout::MaxLevel(settings) - 1);
}

void ActivateCurrentLevel() {
    if (Unlockables::Unlockable* level = StageProgressionComponent::GetLevel()) level->Activate();
}

} // namespace

void StageProgressionComponent::Describe(Platform::TypeBuilder<StageProgressionComponent>& t) {
    t.Name("Fernix.StageProgressionComponent.StageProgressionComponent")
        .Base<Core::Component<StageProgressionComponentData, StageProgressionComponent>>();
}

int StageProgressionComponent::GetLevelCount() {
    const StageProgressionComponent* component = Instance();
    return component ? component->Data()->currentStage : 0;
}

int StageProgressionComponent::GetWorldSize() {
    const ApplicationStageProgressionData* settings = Settings();
    return settings ? StageLayout::WorldSize(*settings) : 0;
}

int StageProgressionComponent::GetMaxLevel() {
    const ApplicationStageProgressionData* settings = Settings();
    return settings ? StageLayout::MaxLevel(*settings) : 0;
}

// A world size below 1 puts every stage in world 0.
int StageProgressionComponent::GetWorldIndex() {
    // With size 5 and stage 12 the world index is 2, the starter 10, the relative level 2 and the
    // progress 0.4.
    const int size = GetWorldSize();
    return size > 0 ? GetLevelCount() / size : 0;
}

int StageProgressionComponent::GetWorldStarter() {
    // With a world size below 1 the index is 0, so the starter is 0 too and the relative level
    // equals the stage.
    return GetWorldIndex() * GetWorldSize();
}

int StageProgressionComponent::GetRelativeLevel() {
    return GetLevelCount() - GetWorldStarter();
}

float StageProgressionComponent::GetWorldProgress() {
    const int size = GetWorldSize();
    return size > 0 ? static_cast<float>(GetRelativeLevel()) / static_cast<float>(size) : 0.0f;
}

Unlockables::Unlockable* StageProgressionComponent::GetLevel() {
    const ApplicationStageProgressionData* settings = UsableSettings();
    if (!settings) return nullptr;
    const int stage = PlayedStage(*settings);
    const int size = StageLayout::WorldSize(*settings);
    // The division needs no check here, because UsableSettings rejects a world size below 1.
    return StageLayout::LevelAt(*settings, stage / size, stage % size);
}

Unlockables::Unlockable* StageProgressionComponent::GetNextLevel() {
    const ApplicationStageProgressionData* settings = UsableSettings();
    if (!settings) return nullptr;
    const int stage = PlayedStage(*settings);
    const int size = StageLayout::WorldSize(*settings);
    try {
        // In the last world the next index equals WorldCount, so LevelAt throws and the catch
        // turns that into null. With three worlds of 5, stage 12 asks for world 3, which does not
        // exist.
        return StageLayout::LevelAt(*settings, stage / size + 1, stage % size);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("Cannot load next level. Return null. | ") + error.what());
        return nullptr;
    }
}

void StageProgressionComponent::Ready() {
    const ApplicationStageProgressionData* settings = Settings();
    if (!settings) {
        Platform::Log::Error("The stage progression has no settings asset");
        return;
    }
    if (settings->displayStageProgressionWidget && settings->progression_UIWidget)
        settings->progression_UIWidget->Activate();
    // Without this setting the stage stays put, and the end of a game activates the same level
    // again.
    if (settings->automaticallyIncrementLevels)
        Core::GameplayObject::OnStopAfterGameOver().Add({this, &StageProgressionComponent::Advance});
    ActivateCurrentLevel();
    Core::GameplayObject::OnStopAfterGameOver().Add({this, &StageProgressionComponent::ActivateLevelLater});
}

void StageProgressionComponent::Advance() {
    const ApplicationStageProgressionData* settings = Settings();
    int& stage = Data()->currentStage;
    const bool stopsAtMax = !settings || settings->continueCountAfterGoingOverLimit;
    if (stopsAtMax && stage >= GetMaxLevel()) return;
    // At the largest int the stage stays as it is, since one more would overflow.
    if (stage < std::numeric_limits<int>::max()) ++stage;
}

void StageProgressionComponent::ActivateLevelLater() {
    // The level is looked up when the delay ends, not when the game stops, so it is the level of
    // the stage as Advance left it.
    Platform::Tweens::DelayedCall(kActivationDelaySeconds, [] { ActivateCurrentLevel(); });
}

} // namespace Fernix::StageProgressionComponent
