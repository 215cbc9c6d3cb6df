#pragma once
// Fades every graphic under the target between clear and the alpha it was designed with: the
// alpha follows curve(p) times the remembered alpha. Graphics named with "background" follow
// backgroundCurve instead, and their material's corner radius opens with the fade. The graphics
// and their designed alphas are kept for the life of the transition, or of the graphic.

#include "platform/curves/AnimationCurve.h"
#include "ui/transitions/UITransition.h"

#include <cstdint>
#include <map>

namespace Fernix::Platform {
class Graphic;
}

namespace Fernix::UI {

class UITransitionFade : public Internal::UITransition {
    FERNIX_REFLECTED(UITransitionFade)
public:
    Platform::AnimationCurve curve;
    Platform::AnimationCurve backgroundCurve;
    std::vector<Platform::Ref<Platform::Graphic>> imagesToAffect;
    // Designed alpha by the graphic's instance id.
    std::map<std::uint64_t, float> imageDefaultAlphDictionary;

    // A fade of that duration easing in and out (3p² - 2p³).
    static UITransitionFade* New(float duration);

    void StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) override;
    void DoTransition(float p, int direction) override;
    void SetAlpha(Platform::RectTransform* target, float p, int direction);

    static void Describe(Platform::TypeBuilder<UITransitionFade>& t);

protected:
    // Lets go of the graphics destroyed since the last start, and of their alphas.
    void ForgetDestroyedGraphics();
    // Adds the graphics under the target, active or not, that the list does not hold yet, after
    // letting go of those destroyed since.
    void CollectGraphics(const Platform::RectTransform* target);
    // Designed alphas: taken on first sight, and again at each start of a hide.
    void RememberAlphas(int direction);
};

} // namespace Fernix::UI
