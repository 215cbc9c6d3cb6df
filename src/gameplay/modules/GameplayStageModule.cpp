/*
 * Keeps the stage progress and its event in the current context, and the stage number in a save
 * record. Setting progress to 1 or more raises the event and then declares the running game over
 * as Succeeded. OnGameOver checks that state and moves the stored stage on, so success declared by
 * other code advances the stage as well.
 */
#include "gameplay/modules/GameplayStageModule.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "gameplay/modules/SaturatingInt.h"
#include "gameplay/modules/StoredRecord.h"
#include "platform/context/Context.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Fernix::Core {

namespace {

struct StageState {
    GameplayStageModule::ProgressEvent progressEvent;
    float m_progress = 0.0f;
};

StageState& State() {
    return Platform::Context::Current().State<StageState>();
}

std::shared_ptr<GameplayStageModule::DataHolder> StageRecord() {
    return GameplayModules::StoredRecord<GameplayStageModule::DataHolder>(GameplayStageModule::DataKey);
}

} // namespace

void GameplayStageModule::ProgressEvent::Describe(Platform::TypeBuilder<ProgressEvent>& t) {
    t.Name("Fernix.Core.GameplayStageModule+ProgressEvent").Base<Event<float>>();
}

void GameplayStageModule::DataHolder::Describe(Platform::TypeBuilder<DataHolder>& t) {
    t.Name("Fernix.Core.GameplayStageModule+DataHolder").Library("Fernix.Player").Base<IDataStruct>();
    t.Field("stageCount", &DataHolder::stageCount);
}

void GameplayStageModule::Describe(Platform::TypeBuilder<GameplayStageModule>& t) {
    t.Name("Fernix.Core.GameplayStageModule").Base<GameplayModule>();
}

GameplayStageModule::ProgressEvent& GameplayStageModule::GetProgressEvent() {
    return State().progressEvent;
}

float GameplayStageModule::Progress() {
    return State().m_progress;
}

void GameplayStageModule::SetProgress(float value) {
    // Checked first because clamp lets NaN through, and listeners would then receive it.
    if (std::isnan(value)) throw std::invalid_argument("Stage progress must be a number");
    StageState& state = State();
    state.m_progress = std::clamp(value, 0.0f, 1.0f);
    // Listeners hear of the final progress before the game over is declared below.
    state.progressEvent.Raise(state.m_progress);
    // The exact comparison works because clamp returns 1.0f itself for anything at or above it:
    // 1.3 completes the stage, 0.999 does not.
    if (state.m_progress != 1.0f) return;
    // Without a running game the progress is still stored and announced, but nothing is ended.
    if (GameplayObject* game = GameManager::GetGameplayObject())
        game->CallGameOver(GameplayObject::GameState::Succeeded, 0.0f);
}

int GameplayStageModule::GetStageCount() {
    return StageRecord()->stageCount;
}

void GameplayStageModule::OnReady() {
    // Only announces 0 to the listeners; the stored progress keeps its value until OnPlay.
    State().progressEvent.Raise(0.0f);
}

void GameplayStageModule::OnPlay() {
    // Clears the progress left by the previous game, which stays at 1 after a completed stage.
    SetProgress(0.0f);
    State().progressEvent.Raise(0.0f);
}

void GameplayStageModule::OnGameOver() {
    const GameplayObject* game = GameManager::GetGameplayObject();
    // Any other outcome keeps the stage number, so the same stage comes up again.
    if (!game || game->GetGameState() != GameplayObject::GameState::Succeeded) return;
    const std::shared_ptr<DataHolder> record = StageRecord();
    // Completing stage 4 stores 5; at the largest int the number stays put.
    record->stageCount = GameplayModules::SaturatingAdd(record->stageCount, 1);
}

} // namespace Fernix::Core
