/*
 * Holds the running score and its change event in the current context, and the high score in a
 * save record. Every change to the score goes through SetScore, which stores the value and then
 * tells the listeners. Game over compares the score with the record, and only the later end of the
 * game clears it, so the score can still be read in between.
 */
#include "gameplay/modules/GameplayScoreModule.h"

#include "gameplay/modules/SaturatingInt.h"
#include "gameplay/modules/StoredRecord.h"
#include "platform/context/Context.h"

#include <algorithm>

namespace Fernix::Core::GameplayModules {

namespace {

struct ScoreState {
    int m_score = 0;
    ScoreEvent onScoreChange;
};

ScoreState& State() {
    return Platform::Context::Current().State<ScoreState>();
}

std::shared_ptr<GameplayScoreModule::HighScoreEntry> HighScoreRecord() {
    return StoredRecord<GameplayScoreModule::HighScoreEntry>(GameplayScoreModule::HighScoreKey);
}

} // namespace

void GameplayScoreModule::HighScoreEntry::Describe(Platform::TypeBuilder<HighScoreEntry>& t) {
    t.Name("Fernix.Core.GameplayModules.GameplayScoreModule+HighScoreEntry")
        .Library("Fernix.Player")
        .Base<IDataStruct>();
    t.Field("score", &HighScoreEntry::score);
}

void GameplayScoreModule::Describe(Platform::TypeBuilder<GameplayScoreModule>& t) {
    t.Name("Fernix.Core.GameplayModules.GameplayScoreModule").Base<GameplayModule>();
}

int GameplayScoreModule::Score() {
    return State().m_score;
}

ScoreEvent& GameplayScoreModule::OnScoreChange() {
    return State().onScoreChange;
}

void GameplayScoreModule::SetScore(int newScore) {
    ScoreState& state = State();
    // Read before the store below, as the event needs the difference.
    const int old = state.m_score;
    state.m_score = newScore;
    // Raised after the store, so a listener calling Score() gets the new value. The subtraction is
    // done in 64 bits, since two ints far apart, such as 2,000,000,000 and -2,000,000,000, differ
    // by more than an int holds.
    state.onScoreChange.Raise(SaturatingInt(std::int64_t{newScore} - old), newScore);
}

void GameplayScoreModule::AddScore(int amount) {
    SetScore(SaturatingAdd(State().m_score, amount));
}

int GameplayScoreModule::GetHighScore() {
    // Reads only the record, so a running score above it does not show until game over.
    return HighScoreRecord()->score;
}

void GameplayScoreModule::OnReady() {
    SetScore(0);
}

void GameplayScoreModule::OnGameOver() {
    const std::shared_ptr<HighScoreEntry> highScore = HighScoreRecord();
    // Changes the shared record in place. With 900 stored, a score of 1200 replaces it and 700
    // leaves it.
    highScore->score = std::max(highScore->score, State().m_score);
}

void GameplayScoreModule::OnGameEnd() {
    SetScore(0);
}

} // namespace Fernix::Core::GameplayModules
