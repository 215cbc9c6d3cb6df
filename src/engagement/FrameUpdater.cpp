/*
 * Ties a per-frame callback to a scene object by adding it as a component.
 */
#include "engagement/FrameUpdater.h"

#include "platform/scene/GameObject.h"

namespace Fernix::PlayerInteraction {

void FrameUpdater::Describe(Platform::TypeBuilder<FrameUpdater>& t) {
    t.Name("Fernix.PlayerInteraction.FrameUpdater").Base<Behaviour>();
}

FrameUpdater& FrameUpdater::AddTo(Platform::GameObject& object, std::function<void()> onUpdate) {
    auto* updater = object.AddComponent<FrameUpdater>();
    // Until this assignment onUpdate is empty, which Update tolerates by doing nothing.
    updater->onUpdate = std::move(onUpdate);
    return *updater;
}

} // namespace Fernix::PlayerInteraction
