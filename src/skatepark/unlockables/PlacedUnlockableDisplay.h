#pragma once
// A floating marker over a piece of scenery: it shrinks flat to its rest position while a game is
// played, comes back (rising yoffset above its rest position, at full size) when the game ends, and
// always faces the camera.

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace Skatepark {

class PlacedUnlockableDisplay : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(PlacedUnlockableDisplay)
public:
    float yGrowTime = 0.6f;
    float xGrowTime = 0.6f;
    float yMoveTime = 1.0f;
    float yoffset = -0.5f;
    Fernix::Platform::Vector3 targetScale;
    Fernix::Platform::Vector3 defaultPos;

    void Show() { DoAnimation(1); }
    void Hide() { DoAnimation(0); }
    // 1 shows, 0 hides.
    void DoAnimation(int direction);

    static void Describe(Fernix::Platform::TypeBuilder<PlacedUnlockableDisplay>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Skatepark
