#pragma once
// The score of the current game, class-wide so that the game adds to it and the HUD shows it without
// finding the module, and the high score, kept in the save data. A game over records a new high score
// (also one followed by a revive); the end of a game sets the score back to 0.

#include "core/gameplay/GameplayModule.h"
#include "core/serialization/IDataStruct.h"
#include "gameplay/modules/ScoreEvent.h"

namespace Fernix::Core::GameplayModules {

class GameplayScoreModule : public GameplayModule {
    FERNIX_REFLECTED(GameplayScoreModule)
public:
    // The high score's save record, under HighScoreKey.
    class HighScoreEntry : public IDataStruct {
        FERNIX_REFLECTED(HighScoreEntry)
    public:
        int score = 0;
        static void Describe(Platform::TypeBuilder<HighScoreEntry>& t);
    };

    static constexpr const char* HighScoreKey = "GameplayScoreModule_HIGHSCORE";

    static int Score();
    // Raised with (new - old, new) on every change, also one that keeps the score.
    static ScoreEvent& OnScoreChange();
    static void SetScore(int newScore);
    // Sums stop at the ends of int.
    static void AddScore(int amount);
    // The stored high score; the record is added (with 0) when the store has none.
    static int GetHighScore();

    void OnReady() override;

    static void Describe(Platform::TypeBuilder<GameplayScoreModule>& t);

protected:
    void OnPlay() override {}
    void OnGameOver() override;
    // The score carries on after a revive.
    void OnGameRetry() override {}
    void OnGameEnd() override;
};

} // namespace Fernix::Core::GameplayModules
