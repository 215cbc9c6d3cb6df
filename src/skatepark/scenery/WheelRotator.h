#pragma once
// Turns its object about its own z axis at 250 degrees a second (clockwise seen from the front).

#include "platform/scene/Behaviour.h"

namespace Skatepark {

class WheelRotator : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(WheelRotator)
public:
    static constexpr float kDegreesPerSecond = -250.0f;

    static void Describe(Fernix::Platform::TypeBuilder<WheelRotator>& t);

protected:
    void Update() override;
};

} // namespace Skatepark
