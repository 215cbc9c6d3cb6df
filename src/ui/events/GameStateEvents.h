#pragma once
// The game's class-wide state events as fields of an asset, so that content can name them where an
// event asset is asked for, such as a widget's showEvent and hideEvent:
//
//   "hideEvent": {"eventAsset": "ui/events/GameState", "fieldName": "onPlay"}

#include "platform/events/Event.h"
#include "platform/objects/Asset.h"

namespace Fernix::UI {

class GameStateEvents : public Platform::Asset {
    FERNIX_REFLECTED(GameStateEvents)
public:
    Platform::Event<> onPlay;
    Platform::Event<> onGameOver;
    Platform::Event<> onRetryAfterGameOver;
    Platform::Event<> onStopAfterGameOver;

    GameStateEvents();
    ~GameStateEvents() override;
    GameStateEvents(const GameStateEvents&) = delete;
    GameStateEvents& operator=(const GameStateEvents&) = delete;

    static void Describe(Platform::TypeBuilder<GameStateEvents>& t);

private:
    template <auto Field> void Forward(Platform::Event<>& source, bool subscribe);
    void ForwardAll(bool subscribe);
};

} // namespace Fernix::UI
