#pragma once
// A small game of its own for the progress bar: a score module, a category of boards (Classic owned
// from the start; Flame, Neon and Quiet locked), every board listed for the bar, 100 points a bar.

#include "../../economy/support/AppRun.h"
#include "../../unlockables/support/RecordingUnlockable.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "progression/ProgressionSetup.h"
#include "progression/unlocking/ApplicationProgressiveUnlockingData.h"
#include "progression/unlocking/ProgressiveUnlockingComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Fernix::Testing {

inline void RegisterBarGameTypes() {
    Progression::RegisterProgressionTypes();
    Platform::TypeOf<RecordingUnlockable>();
}

class BarGame : public ::testing::Test {
protected:
    BarGame() { SetJournal(&journal); }
    ~BarGame() override { SetJournal(nullptr); }

    void SetUp() override { run.StartAndReady(); }

    static ProgressiveUnlocking::ProgressiveUnlockingComponent& Bar() {
        auto* bar = ProgressiveUnlocking::ProgressiveUnlockingComponent::Instance();
        if (!bar) throw std::logic_error("No progress bar component is live");
        return *bar;
    }
    static ProgressiveUnlocking::ProgressiveUnlockingData& Record() { return *Bar().Data(); }
    static Unlockables::Unlockable& Item(const std::string& asset) {
        auto* item = Platform::Resources::Load<Unlockables::Unlockable>("unlockables/" + asset);
        if (!item) throw std::invalid_argument("No unlockable " + asset + " in the test content");
        return *item;
    }
    static Core::GameplayObject& Game() { return *Core::GameManager::GetGameplayObject(); }

    // Plays a game to its game over with that score; the game is not ended yet.
    void ReachGameOver(int score) {
        Game().CallStartGame();
        Core::GameplayModules::GameplayScoreModule::SetScore(score);
        Game().CallGameOver(Core::GameplayObject::GameState::GameOver, 0.0f);
        run.host->RunFrames(2);
    }
    void PlayAGame(int score) {
        ReachGameOver(score);
        Game().StopAfterGameOver();
        run.host->RunFrames(1);
    }

    Platform::Testing::TempFolder data;
    Journal journal; // outlives the context, whose teardown may still note things
    AppRun run{data.Path(), FERNIX_PROGRESSION_TEST_CONTENT "/unlocking", &RegisterBarGameTypes};
};

} // namespace Fernix::Testing
