/*
 * Drives the board through the stages of a game: start, retry, stop and quit. Each stage runs the
 * base class's work first where it calls it, then acts on the movement that Movement finds and
 * caches. Without a movement the start logs an error, and the stop and retry leave the board's
 * part out.
 */
#include "skatepark/park/SkateParkGameplayObject.h"

#include "core/gameplay/GameplayModule.h"
#include "core/timekeeping/TimeManager.h"
#include "economy/CurrencyManager.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "skatepark/board/SkateboardController.h"
#include "skatepark/board/SkateboardMovement.h"

#include <fmt/format.h>

#include <string>

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::Core::GameplayModules::GameplayModule;
using Fernix::Core::GameplayModules::GameplayScoreModule;

namespace {

// The state's name as the game's content spells it.
std::string StateName(Fernix::Core::GameplayObject::GameState state) {
    // The name comes from the enum's reflection data, and a value not listed there reads as
    // Unknown.
    const EnumValue* value =
        TypeOf<Fernix::Core::GameplayObject::GameState>().FindEnum(static_cast<std::int64_t>(state));
    return value ? value->name : "Unknown";
}

} // namespace

void SkateParkGameplayObject::Describe(TypeBuilder<SkateParkGameplayObject>& t) {
    t.Name("SkateParkGameplayObject").Base<InfinityGameplayObject>();
    t.Field("skateboardMovement", &SkateParkGameplayObject::skateboardMovement);
}

void SkateParkGameplayObject::Init() {
    GameplayObject::Init();
    Haptics::Initialize();
}

SkateboardMovement* SkateParkGameplayObject::Movement() {
    // Searches the scene only while the reference is empty; the result is still null when the
    // scene has no movement, so callers check it.
    if (!skateboardMovement) skateboardMovement = GameObject::FindObjectOfType<SkateboardMovement>();
    return skateboardMovement.Get();
}

void SkateParkGameplayObject::StartGame() {
    GameplayObject::StartGame();
    StartSkateboardMover();
}

// The board is pulled towards the path while hidden, so it shows up already rolling.
void SkateParkGameplayObject::StartSkateboardMover() {
    SkateboardMovement* movement = Movement();
    if (!movement) {
        Log::Error("The skatepark scene has no SkateboardMovement");
        return;
    }
    // Reset comes before SetStarted, so the board is set rolling from its reset state.
    movement->Reset();
    movement->SetStarted(true);
    // Without a board object the movement still runs; only the hiding is skipped.
    if (!movement->skateBoard) return;
    const Ref<GameObject> board(movement->skateBoard->GetGameObject());
    board->SetActive(false);
    // The board is held by a Ref and tested when the event fires, because it can be destroyed
    // within that half second.
    Fernix::Timekeeping::TimeManager::SetTimedEvent(kHiddenAtStart, [board] {
        if (board) board->SetActive(true);
    });
}

void SkateParkGameplayObject::StopAfterGameOver() {
    GameplayObject::StopAfterGameOver();
    if (SkateboardMovement* movement = Movement()) movement->Reset();
}

void SkateParkGameplayObject::RetryAfterGameOver() {
    GameplayObject::RetryAfterGameOver();
    SkateboardMovement* movement = Movement();
    if (!movement) return;
    movement->SetStarted(true);
    // A turn takes the multiplier down as far as 0.2, so a retry sets it to full speed instead of
    // keeping what the game over left. There is no Reset here, as it would give up the place on
    // the path.
    movement->speedMultiplier = 1.0f;
    if (movement->skateboardController) movement->skateboardController->ResetSkateboard();
}

void SkateParkGameplayObject::Failed() {
    GameOver();
}

// One line that a headless run ends with, so a script's outcome can be read from its log.
void SkateParkGameplayObject::Quit() {
    // Reads the field directly instead of calling Movement, so quitting starts no scene search. If
    // no movement was ever set or found, streak and jumps are logged as 0.
    const SkateboardMovement* movement = skateboardMovement.Get();
    const SkateboardController* controller = movement ? movement->skateboardController.Get() : nullptr;
    // The score and high score are asked for only while a gameplay module is active, and are
    // logged as 0 otherwise; the coins are read either way.
    const bool scored = GameplayModule::Active();
    Log::Info(fmt::format("Final state: {}, score {}, streak {}, jumps {}, high score {}, coins {}",
                          StateName(gameState), scored ? GameplayScoreModule::Score() : 0,
                          movement ? movement->amountOfSuccesses : 0, controller ? controller->onJump : 0,
                          scored ? GameplayScoreModule::GetHighScore() : 0,
                          Fernix::Currency::CurrencyManager::GetAmountOf(Fernix::Currency::CurrencyType::Normal)));
}

} // namespace Skatepark
