#include "skatepark/autoplay/AutoplayBot.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/context/Context.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "progression/unlocking/UIProgressiveUnlockDisplayGameoverModalContent.h"
#include "skatepark/board/SkateboardController.h"
#include "skatepark/ui/Skateboard_UI.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::Core::GameManager;
using Fernix::Core::GameplayObject;
using SwipeDirection = SkateboardController::SwipeDirection;

namespace {

constexpr float kSwipeLength = 300.0f;
// Pauses after a finger lifts: between swipes of a trick, and between taps while no game runs.
constexpr double kSwipeGap = 0.12;
constexpr double kTapGap = 1.0;
// How long a game-over element shows before the bot answers it: its content comes in a moment after
// the element changes, and a press before that would land on the element that follows.
constexpr double kReadSeconds = 1.5;
// Mixed into the seed so that the bot's draws differ from the game's under the same seed.
constexpr std::uint32_t kSeedSalt = 0x5eedb07u;

struct BotState {
    std::optional<int> source;
    float accuracy = 1.0f;
    RandomGenerator random;
    std::optional<Vector2> releaseAt;
    double gapAfterRelease = 0.0;
    double nextActionAt = 0.0;
    Ref<SkateboardController> controller;
    const Fernix::UI::UIModalWidget* readDialog = nullptr;
    int readElement = -1;
    double elementSince = 0.0;
};

BotState& State() {
    return Context::Current().State<BotState>();
}

Vector2 ScreenCentre() {
    return {Screen::Width() * 0.5f, Screen::Height() * 0.5f};
}

// From a centre of (540, 960), up lifts the finger at (540, 1260).
Vector2 Offset(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::up:
        return {0.0f, kSwipeLength};
    case SwipeDirection::down:
        return {0.0f, -kSwipeLength};
    case SwipeDirection::left:
        return {-kSwipeLength, 0.0f};
    case SwipeDirection::right:
        break;
    }
    return {kSwipeLength, 0.0f};
}

void Press(BotState& state, Vector2 pressAt, Vector2 releaseAt, double gap) {
    InputFeed::PointerDown(0, pressAt);
    state.releaseAt = releaseAt;
    state.gapAfterRelease = gap;
}

SkateboardController* Controller(BotState& state) {
    if (!state.controller) state.controller = GameObject::FindObjectOfType<SkateboardController>();
    return state.controller.Get();
}

SwipeDirection Choose(BotState& state, SwipeDirection shown) {
    // The draw comes first, so each choice uses one number here whatever the accuracy. The second
    // test makes accuracy 0 miss even on a draw of 0.
    if (state.random.Value() <= state.accuracy && state.accuracy > 0.0f) return shown;
    // A draw of 0 to 2 moves 1 to 3 steps around the four directions, which never lands on the
    // shown one: value 2 with a draw of 1 gives (2 + 1 + 1) % 4 = 0.
    const auto wrong =
        static_cast<SwipeDirection>((static_cast<int>(shown) + 1 + state.random.Range(0, 3)) % 4);
    Log::Info(std::string("[Autoplay] missing: ") + SwipeDirectionName(wrong) + " for " +
              SwipeDirectionName(shown));
    return wrong;
}

// The next arrow on show while swipes count, if one is still to be swiped.
std::optional<SwipeDirection> NextArrow(const SkateboardController& controller) {
    const Skateboard_UI* arrows = controller.skateboardUi.Get();
    if (!controller.canDoTrick || !arrows || !arrows->instance || !arrows->instance->ActiveInHierarchy())
        return std::nullopt;
    const auto next = static_cast<std::size_t>(arrows->swipeIndex);
    if (arrows->swipeIndex < 0 || next >= arrows->swipeDirections.size()) return std::nullopt;
    return arrows->swipeDirections[next];
}

// The centre of the no-thanks button of the newest open dialog that shows one.
std::optional<Vector2> NoThanksButton() {
    const auto& dialogs = Fernix::UI::UIModalWidget::GetActiveModals();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        // A null dialog or a hidden button is passed over, and the search goes on to the next
        // older dialog.
        const RectTransform* button = *it ? (*it)->noThanksButton.Get() : nullptr;
        if (button && button->GetGameObject()->ActiveInHierarchy())
            return RectTransformUtility::ScreenRect(*button).Center();
    }
    return std::nullopt;
}

// The centre of the full progress bar's "Get it" once it is on screen.
std::optional<Vector2> ItemOnOffer() {
    using Fernix::ProgressiveUnlocking::UIProgressiveUnlockDisplayGameoverModalContent;
    const ModalOption* option = UIProgressiveUnlockDisplayGameoverModalContent::ItemOnOffer();
    const RectTransform* button = option ? option->GetRectTransform() : nullptr;
    if (!button || !button->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
    return RectTransformUtility::ScreenRect(*button).Center();
}

// Whether the dialog (and the step of its sequence) has been on show for long enough to be read.
bool Read(BotState& state, const Fernix::UI::UIModalWidget* dialog, int step) {
    const double now = Time::UnscaledTime();
    if (dialog != state.readDialog || step != state.readElement) {
        state.readDialog = dialog;
        state.readElement = step;
        state.elementSince = now;
    }
    return now - state.elementSince >= kReadSeconds;
}

// Whether the open game-over element has been on show for long enough to be read.
bool ElementRead(BotState& state) {
    const UIModalGameOverModalWidget* dialog = nullptr;
    for (const auto& open : Fernix::UI::UIModalWidget::GetActiveModals())
        if (const auto* gameOver = dynamic_cast<const UIModalGameOverModalWidget*>(open.Get()))
            dialog = gameOver;
    return dialog && Read(state, dialog, dialog->sequenceIndex);
}

// The newest open dialog outside a game over (a daily reward, a new item's showcase), if any.
Fernix::UI::UIModalWidget* OpenDialog() {
    const auto& dialogs = Fernix::UI::UIModalWidget::GetActiveModals();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (*it && !dynamic_cast<const UIModalGameOverModalWidget*>(it->Get())) return it->Get();
    return nullptr;
}

// The centre of the dialog's first option that can be used now: the bot claims a reward or takes
// the item shown, as a player does, so that no dialog stays in the way of the next game.
std::optional<Vector2> FirstUsableOption(Fernix::UI::UIModalWidget& dialog) {
    for (const Ref<ModalOption>& option : dialog.GetModalOptions()) {
        const RectTransform* button = option ? option->GetRectTransform() : nullptr;
        if (button && button->GetGameObject()->ActiveInHierarchy() && option->CanUseOption())
            return RectTransformUtility::ScreenRect(*button).Center();
    }
    return std::nullopt;
}

void Act(BotState& state) {
    GameplayObject* game = GameManager::GetGameplayObject();
    if (!game || !GameManager::GameAlive()) return;
    const GameplayObject::GameState gameState = game->GetGameState();
    // A dialog over the game over (the showcase of an item just taken) is answered first: it takes
    // the presses meant for the game-over dialog under it.
    if (Fernix::UI::UIModalWidget* dialog = OpenDialog()) {
        if (!Read(state, dialog, 0)) return;
        std::optional<Vector2> button = FirstUsableOption(*dialog);
        if (!button) button = NoThanksButton();
        if (button) Press(state, *button, *button, kTapGap);
        return;
    }
    if (gameState == GameplayObject::GameState::Stopped ||
        gameState == GameplayObject::GameState::Succeeded) {
        Press(state, ScreenCentre(), ScreenCentre(), kTapGap);
        return;
    }
    // The bot takes the item of a full progress bar and turns down every other offer of the
    // game-over dialog, as a player in a hurry does.
    if (gameState == GameplayObject::GameState::GameOver) {
        if (!ElementRead(state)) return;
        std::optional<Vector2> button = ItemOnOffer();
        if (!button) button = NoThanksButton();
        if (button) Press(state, *button, *button, kTapGap);
        return;
    }
    if (gameState != GameplayObject::GameState::Playing) return;
    SkateboardController* controller = Controller(state);
    const std::optional<SwipeDirection> arrow = controller ? NextArrow(*controller) : std::nullopt;
    if (arrow) Press(state, ScreenCentre(), ScreenCentre() + Offset(Choose(state, *arrow)), kSwipeGap);
}

// A press shows as a touch beginning in one frame and ending at its release point in the next.
void OnFrame() {
    BotState& state = State();
    const double now = Time::UnscaledTime();
    // Lifting takes the whole frame, so a new press never shares a frame with the last lift. A
    // lift at 10.0 after a swipe allows the next action from 10.12.
    if (state.releaseAt) {
        InputFeed::PointerUp(0, *state.releaseAt);
        state.releaseAt.reset();
        state.nextActionAt = now + state.gapAfterRelease;
        return;
    }
    if (now >= state.nextActionAt) Act(state);
}

} // namespace

void AutoplayBot::Start(float accuracy, std::uint32_t seed) {
    if (!(accuracy >= 0.0f && accuracy <= 1.0f))
        throw std::invalid_argument("The autoplay accuracy must lie in [0, 1], not " +
                                    std::to_string(accuracy));
    Stop();
    BotState& state = State();
    state.accuracy = accuracy;
    state.random.Seed(seed ^ kSeedSalt);
    state.releaseAt.reset();
    state.nextActionAt = 0.0;
    // Found now when the park is there, so the search stays out of the game's frames.
    Controller(state);
    state.source = InputFeed::AddFrameSource(&OnFrame);
    Log::Info("[Autoplay] playing with accuracy " + std::to_string(accuracy));
}

void AutoplayBot::Stop() {
    BotState& state = State();
    if (state.source) InputFeed::RemoveFrameSource(*state.source);
    state.source.reset();
}

bool AutoplayBot::Playing() {
    return State().source.has_value();
}

} // namespace Skatepark
