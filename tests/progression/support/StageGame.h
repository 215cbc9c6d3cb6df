#pragma once
// A small game of its own for the stage counter: three levels, Meadow, Desert and Glacier, four
// stages each, a progress widget with their icons, and games that end at once.

#include "../../economy/support/AppRun.h"
#include "../../unlockables/support/RecordingUnlockable.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "progression/ProgressionSetup.h"
#include "progression/stage/ApplicationStageProgressionData.h"
#include "progression/stage/StageProgressionComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Fernix::Testing {

inline void RegisterStageGameTypes() {
    Progression::RegisterProgressionTypes();
    Platform::TypeOf<RecordingUnlockable>();
}

// Starts a game, ends it at once, and runs until what follows its end (a level activated 0.1 s
// later) is done.
inline void PlayAGameIn(AppRun& app, double afterwardsSeconds = 0.2) {
    Core::GameplayObject& game = *Core::GameManager::GetGameplayObject();
    game.CallStartGame();
    game.CallGameOver(Core::GameplayObject::GameState::GameOver, 0.0f);
    app.host->RunFrames(2);
    game.StopAfterGameOver();
    app.host->RunSeconds(afterwardsSeconds);
}

class StageGame : public ::testing::Test {
protected:
    using Stages = StageProgressionComponent::StageProgressionComponent;

    StageGame() { SetJournal(&journal); }
    ~StageGame() override { SetJournal(nullptr); }

    // Read and changed before the game starts.
    static StageProgressionComponent::ApplicationStageProgressionData& Settings() {
        return *StageProgressionComponent::ApplicationStageProgressionData::Data();
    }
    static Unlockables::Unlockable* Level(const std::string& asset) {
        return Platform::Resources::Load<Unlockables::Unlockable>("unlockables/" + asset);
    }
    static int& SavedStage() {
        if (!Stages::Instance()) throw std::logic_error("No stage counter is live");
        return Stages::Instance()->Data()->currentStage;
    }

    void Start() {
        run.StartAndReady();
        journal.clear();
    }
    void PlayAGame() { PlayAGameIn(run); }

    static constexpr const char* kContent = FERNIX_PROGRESSION_TEST_CONTENT "/stages";

    Platform::Testing::TempFolder data;
    Journal journal; // outlives the context, whose teardown may still note things
    AppRun run{data.Path(), kContent, &RegisterStageGameTypes};
};

} // namespace Fernix::Testing
