#pragma once
// A change of the score: the difference (new - old) and the new score.

#include "platform/events/Event.h"

namespace Fernix::Core::GameplayModules {

class ScoreEvent : public Platform::Event<int, int> {
public:
    static void Describe(Platform::TypeBuilder<ScoreEvent>& t) {
        t.Name("Fernix.Core.GameplayModules.ScoreEvent").Base<Event<int, int>>();
    }
};

} // namespace Fernix::Core::GameplayModules
