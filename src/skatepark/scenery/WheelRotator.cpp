/*
 * Turns its object by an angle scaled with the frame time, so the frame rate does not alter the
 * speed: a 0.02 s frame gives -5 degrees.
 */
#include "skatepark/scenery/WheelRotator.h"

#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

namespace Skatepark {

using namespace Fernix::Platform;

void WheelRotator::Describe(TypeBuilder<WheelRotator>& t) {
    t.Name("WheelRotator").Base<Behaviour>();
}

void WheelRotator::Update() {
    GetTransform().Rotate({0.0f, 0.0f, kDegreesPerSecond * Time::DeltaTime()}, Space::Self);
}

} // namespace Skatepark
