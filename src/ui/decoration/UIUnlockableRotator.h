#pragma once
// The turntable of an unlockable's showcase: while enabled, the parent (holding the model) turns 24
// degrees a second about the vertical axis while this object (the viewpoint) keeps its pose.
// Reset puts the model upright and the viewpoint in front of it, further away on wide screens.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

class UIUnlockableRotator : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(UIUnlockableRotator)
public:
    Fernix::Platform::Vector3 worldPosition;
    Fernix::Platform::Quaternion worldRotation = Fernix::Platform::Quaternion::identity;

    void Reset();

    static void Describe(Fernix::Platform::TypeBuilder<UIUnlockableRotator>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void RememberPose();
};
