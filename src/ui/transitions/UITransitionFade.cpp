/*
 * Fades graphics by scaling their remembered alphas with one progress value. StartTransition
 * gathers the graphics, remembers their alphas, sets the starting pose and then hands over to the
 * base, whose tween reaches SetAlpha through DoTransition. The list and the alpha map last from
 * one run to the next, and each start first drops what was destroyed.
 */
#include "ui/transitions/UITransitionFade.h"

#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/internal/RefList.h"

#include <algorithm>

namespace Fernix::UI {

namespace {
constexpr float kShownRadius = 13.0f;
}

void UITransitionFade::Describe(Platform::TypeBuilder<UITransitionFade>& t) {
    t.Name("Fernix.UI.UITransitionFade").Base<UITransition>();
    t.Field("curve", &UITransitionFade::curve).Field("backgroundCurve", &UITransitionFade::backgroundCurve);
}

UITransitionFade* UITransitionFade::New(float duration) {
    auto* fade = Asset::Create<UITransitionFade>();
    fade->duration = duration;
    fade->curve = Platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return fade;
}

void UITransitionFade::StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) {
    Stop(); // a running tween ends first, so the new one starts from its end pose
    CollectGraphics(target);
    // Must come before SetAlpha, which overwrites the very alphas that are read here.
    RememberAlphas(direction);
    SetAlpha(target, direction == 1 ? 0.0f : 1.0f, direction);
    UITransition::StartTransition(direction, std::move(callback), target);
}

void UITransitionFade::DoTransition(float p, int direction) {
    if (Platform::RectTransform* target = targetTransform.Get()) SetAlpha(target, p, direction);
}

void UITransitionFade::ForgetDestroyedGraphics() {
    if (std::erase_if(imagesToAffect, [](const Platform::Ref<Platform::Graphic>& entry) { return !entry; }) == 0)
        return;
    // A destroyed graphic can no longer be asked for its id, so the map is rebuilt from the
    // survivors instead of erasing the dead entries.
    std::map<std::uint64_t, float> kept;
    for (const auto& entry : imagesToAffect)
        if (const auto it = imageDefaultAlphDictionary.find(entry->InstanceId()); it != imageDefaultAlphDictionary.end())
            kept.insert(*it);
    imageDefaultAlphDictionary = std::move(kept);
}

void UITransitionFade::CollectGraphics(const Platform::RectTransform* target) {
    ForgetDestroyedGraphics();
    if (!target) return;
    target->GetGameObject()->VisitHierarchy(true, [this](Platform::GameObject& object) {
        for (Platform::Graphic* graphic : object.GetComponents<Platform::Graphic>())
            if (!Internal::HoldsRef(imagesToAffect, graphic)) imagesToAffect.emplace_back(graphic);
        return true;
    });
}

void UITransitionFade::RememberAlphas(int direction) {
    for (const auto& entry : imagesToAffect) {
        const Platform::Graphic* graphic = entry.Get();
        if (!graphic) continue;
        // An existing entry is left alone on a show. A graphic designed at 0.8 may stand at 0
        // after a hide; reading it again would make 0 its designed alpha and it would stay
        // invisible.
        const auto [it, added] =
            imageDefaultAlphDictionary.emplace(graphic->InstanceId(), graphic->GetColor().a);
        // A hide starts from the shown pose, so the current alpha is the one to return to,
        // including a change made while the graphic was shown.
        if (!added && direction != 1) it->second = graphic->GetColor().a;
    }
}

void UITransitionFade::SetAlpha(Platform::RectTransform* target, float p, int /*direction*/) {
    // The curve may overshoot, hence the clamp. With the curve from New, progress 0.5 eases to
    // 0.5, so a remembered alpha of 0.8 gives 0.4.
    const float eased = std::clamp(curve.Evaluate(p), 0.0f, 1.0f);
    for (const auto& entry : imagesToAffect) {
        Platform::Graphic* graphic = entry.Get();
        if (!graphic) continue;
        float alpha = imageDefaultAlphDictionary[graphic->InstanceId()] * eased;
        // The match is case-sensitive and finds the word anywhere in the name. The remembered
        // alpha plays no part for these graphics; at an eased value of 0.5 the radius is 6.5.
        if (graphic->GetGameObject()->Name().find("background") != std::string::npos) {
            alpha = backgroundCurve.Evaluate(p);
            if (Platform::Material* material = graphic->GetMaterial())
                material->SetFloat("_Radius", kShownRadius * eased);
        }
        // Only the alpha is replaced, so a colour set by other code during the fade is kept.
        Platform::Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
    // Unlike the base pose, this leaves the target switched on during a hide, so the fade can be
    // seen.
    if (target) target->GetGameObject()->SetActive(true);
}

} // namespace Fernix::UI
