#pragma once
// Drifts a promotional object slowly sideways: 0.004 units along its own x axis every frame.

#include "platform/scene/Behaviour.h"

namespace Skatepark {

class PromoGraveMover : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(PromoGraveMover)
public:
    static constexpr float kStepPerFrame = 0.004f;

    static void Describe(Fernix::Platform::TypeBuilder<PromoGraveMover>& t);

protected:
    void Update() override;
};

} // namespace Skatepark
