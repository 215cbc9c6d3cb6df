/*
 * Moves its object by a fixed step each frame, so its speed follows the frame rate: 60 frames
 * carry it 0.24 units.
 */
#include "skatepark/scenery/PromoGraveMover.h"

#include "platform/scene/Transform.h"

namespace Skatepark {

using namespace Fernix::Platform;

void PromoGraveMover::Describe(TypeBuilder<PromoGraveMover>& t) {
    t.Name("PromoGraveMover").Base<Behaviour>();
}

void PromoGraveMover::Update() {
    GetTransform().Translate({kStepPerFrame, 0.0f, 0.0f}, Space::Self);
}

} // namespace Skatepark
