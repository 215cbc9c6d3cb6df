#pragma once
// A trail that follows the player's finger: a trail copy starts under this object when the first
// touch begins, follows the point under the finger while it is down, and is left to fade for 3 s
// where it was when the touch ends.

#include "platform/objects/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace Skatepark {

class Finger : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(Finger)
public:
    static constexpr float kTrailLifetime = 3.0f;

    bool isUsingFinger = false;
    Fernix::Platform::Ref<Fernix::Platform::Rigidbody2D> rb;
    Fernix::Platform::Ref<Fernix::Platform::GameObject> fingerTrailPrefab;
    Fernix::Platform::Ref<Fernix::Platform::GameObject> currentFingerTrail;

    static void Describe(Fernix::Platform::TypeBuilder<Finger>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void StartFinger();
    void StopFinger();
    void UpdateFinger();
};

} // namespace Skatepark
