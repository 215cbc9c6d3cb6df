#include "ui/events/GameStateEvents.h"

#include "core/gameplay/GameplayObject.h"

namespace Fernix::UI {

namespace {
// One distinct address per forwarded field, standing for it in handler equality.
template <auto Field> inline const char forwardKey = 0;
} // namespace

GameStateEvents::GameStateEvents() {
    ForwardAll(true);
}

// Objects go before the context's state, so the game's events are still there to leave.
GameStateEvents::~GameStateEvents() {
    ForwardAll(false);
}

template <auto Field> void GameStateEvents::Forward(Platform::Event<>& source, bool subscribe) {
    const auto handler =
        Platform::Event<>::Handler::Bound(this, &forwardKey<Field>, [this] { (this->*Field).Raise(); });
    if (subscribe)
        source.Add(handler);
    else
        source.Remove(handler);
}

void GameStateEvents::ForwardAll(bool subscribe) {
    using Core::GameplayObject;
    Forward<&GameStateEvents::onPlay>(GameplayObject::OnPlay(), subscribe);
    Forward<&GameStateEvents::onGameOver>(GameplayObject::OnGameOver(), subscribe);
    Forward<&GameStateEvents::onRetryAfterGameOver>(GameplayObject::OnRetryAfterGameOver(), subscribe);
    Forward<&GameStateEvents::onStopAfterGameOver>(GameplayObject::OnStopAfterGameOver(), subscribe);
}

void GameStateEvents::Describe(Platform::TypeBuilder<GameStateEvents>& t) {
    t.Name("Fernix.UI.GameStateEvents").Base<Platform::Asset>();
    t.Field("onPlay", &GameStateEvents::onPlay).Field("onGameOver", &GameStateEvents::onGameOver);
    t.Field("onRetryAfterGameOver", &GameStateEvents::onRetryAfterGameOver);
    t.Field("onStopAfterGameOver", &GameStateEvents::onStopAfterGameOver);
}

} // namespace Fernix::UI
