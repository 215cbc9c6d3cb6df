#pragma once
// Progress through the current stage (0 to 1), class-wide so that the game advances it and the HUD
// shows it without finding the module, and the number of the stage being played, kept in the save
// data. Progress reaching 1 completes the stage: the game is declared over as Succeeded, and that
// game over raises the stored stage number by one.

#include "core/gameplay/GameplayModule.h"
#include "core/serialization/IDataStruct.h"
#include "platform/events/Event.h"

namespace Fernix::Core {

class GameplayStageModule : public GameplayModules::GameplayModule {
    FERNIX_REFLECTED(GameplayStageModule)
public:
    class ProgressEvent : public Platform::Event<float> {
    public:
        static void Describe(Platform::TypeBuilder<ProgressEvent>& t);
    };

    // The stage count's save record, under DataKey; stages count from 1.
    class DataHolder : public IDataStruct {
        FERNIX_REFLECTED(DataHolder)
    public:
        int stageCount = 1;
        static void Describe(Platform::TypeBuilder<DataHolder>& t);
    };

    static constexpr const char* DataKey = "GAMEPLAYSTAGEMODULE_DATA";

    static ProgressEvent& GetProgressEvent();
    static float Progress();
    // Stores the value clamped to [0, 1] and raises the progress event with it; exactly 1 declares
    // the running game over as Succeeded. NaN raises std::invalid_argument and changes nothing.
    static void SetProgress(float value);
    // The stored stage number; the record is added (stage 1) when the store has none.
    static int GetStageCount();

    void OnReady() override;

    static void Describe(Platform::TypeBuilder<GameplayStageModule>& t);

protected:
    void OnPlay() override;
    void OnGameOver() override;
    void OnGameRetry() override {}
    void OnGameEnd() override {}
};

} // namespace Fernix::Core
