#pragma once
// A board look: a material and, for some boards, an animated glow. Putting it in use re-skins the
// board in the scene; the unlockables screens and the showcase show a small copy of the board.

#include "platform/objects/Ref.h"
#include "platform/render/Material.h"
#include "skatepark/board/SkateboardAnimator.h"
#include "unlockables/Unlockable.h"

namespace Skatepark {

class SkateboardUnlockable : public Fernix::Unlockables::Unlockable {
    FERNIX_REFLECTED(SkateboardUnlockable)
public:
    static constexpr float kDisplayScale = 0.25f;

    Fernix::Platform::Ref<Fernix::Platform::Material> material;
    bool animatedEmission = false;
    AnimatorData animatorData;

    // Only logs when the scene has no board.
    void OnActivate() override;
    // A copy of the scene's board mesh in this look, a quarter of its size at the origin; the base
    // cube when the scene has no board.
    Fernix::Platform::GameObject* CreateObjectDisplay(Fernix::Platform::Transform* parent) override;
    void ShowcaseUnlockable(Fernix::Platform::Transform& transform) override;

    static void Describe(Fernix::Platform::TypeBuilder<SkateboardUnlockable>& t);

private:
    // The glow of this look on a board mesh that has an animator.
    void ApplyGlow(Fernix::Platform::GameObject& mesh) const;
};

} // namespace Skatepark
