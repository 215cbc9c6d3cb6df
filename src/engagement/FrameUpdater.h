#pragma once
// Runs a function every frame for as long as the scene object it sits on lives and is active, so
// an animation of a dialog ends with the dialog.

#include "platform/scene/Behaviour.h"

#include <functional>

namespace Fernix::PlayerInteraction {

class FrameUpdater final : public Platform::Behaviour {
    FERNIX_REFLECTED(FrameUpdater)
public:
    std::function<void()> onUpdate;

    // A new updater on object running onUpdate.
    static FrameUpdater& AddTo(Platform::GameObject& object, std::function<void()> onUpdate);

    static void Describe(Platform::TypeBuilder<FrameUpdater>& t);

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

} // namespace Fernix::PlayerInteraction
