/*
 * Turns each judged jump into short animations on parts that may each be left unset. Start hides
 * the popups and subscribes to the verdict event, whose handler Show takes either the landed or
 * the missed path. Both paths set the other popup's alpha to zero, let Pop handle their own
 * popup's alpha and punch its transform with a separate tween. Both end in ShowRun, which a miss
 * or a new game reaches with a run of zero.
 */
#include "skatepark/ui/TrickFeedback.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "skatepark/ui/PlayTexts.h"
#include "ui/internal/LiveHandler.h"

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::Core::GameplayObject;
using Fernix::UI::Internal::LiveHandler;

namespace {
constexpr float kPunch = 0.25f;
constexpr float kPunchTime = 0.35f;
const Vector3 kShake{16.0f, 0.0f, 0.0f};
constexpr float kShakeTime = 0.45f;

void SetAlpha(CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}
void SetAlpha(Image& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}
} // namespace

void TrickFeedback::Describe(TypeBuilder<TrickFeedback>& t) {
    t.Name("TrickFeedback").Base<Behaviour>();
    t.Field("landedGroup", &TrickFeedback::landedGroup);
    t.Field("trickText", &TrickFeedback::trickText);
    t.Field("pointsText", &TrickFeedback::pointsText);
    t.Field("streakText", &TrickFeedback::streakText);
    t.Field("missedGroup", &TrickFeedback::missedGroup);
    t.Field("missedText", &TrickFeedback::missedText);
    t.Field("flash", &TrickFeedback::flash);
    t.Field("runColor", &TrickFeedback::runColor);
    t.Field("streakColor", &TrickFeedback::streakColor);
    t.Field("flashAlpha", &TrickFeedback::flashAlpha);
}

void TrickFeedback::Start() {
    SetAlpha(landedGroup.Get(), 0.0f);
    SetAlpha(missedGroup.Get(), 0.0f);
    if (flash) SetAlpha(*flash, 0.0f);
    ClearRun();
    // Both events are reached through static calls, not through an object this one owns, so
    // OnDestroy has to remove the same two handlers.
    SkateboardMovement::TrickJudgedEvent().Add(LiveHandler<&TrickFeedback::Show>(this));
    GameplayObject::OnPlay().Add(LiveHandler<&TrickFeedback::ClearRun>(this));
}

void TrickFeedback::OnDestroy() {
    SkateboardMovement::TrickJudgedEvent().Remove(LiveHandler<&TrickFeedback::Show>(this));
    GameplayObject::OnPlay().Remove(LiveHandler<&TrickFeedback::ClearRun>(this));
}

void TrickFeedback::Show(const TrickResult& result) {
    if (result.landed)
        ShowLanded(result);
    else
        ShowMissed(result);
}

void TrickFeedback::ShowLanded(const TrickResult& result) {
    if (trickText) trickText->SetText(PlayTexts::TrickName(result.trickName));
    if (pointsText) pointsText->SetText(PlayTexts::WithNumber("trick_points", result.points));
    SetAlpha(missedGroup.Get(), 0.0f);
    if (landedGroup) {
        Pop(*landedGroup);
        Transform& popup = landedGroup->GetTransform();
        // Ends the previous punch first, so that landings in quick succession do not have two
        // tweens working on one scale.
        Tweens::KillAll(popup, true);
        DOPunchScale(popup, Vector3::one * kPunch, kPunchTime, 1);
    }
    ShowRun(result.successes);
}

void TrickFeedback::ShowMissed(const TrickResult& result) {
    if (missedText) missedText->SetText(PlayTexts::Text(result.streakLost ? "trick_streaklost" : "trick_missed"));
    SetAlpha(landedGroup.Get(), 0.0f);
    if (missedGroup) {
        Pop(*missedGroup);
        Transform& word = missedGroup->GetTransform();
        Tweens::KillAll(word, true);
        DOPunchPosition(word, kShake, kShakeTime, 8);
    }
    if (flash) {
        Image* image = flash.Get();
        // The old fade must go before the alpha is set, or it would go on lowering the new flash.
        // With the defaults the alpha then runs from 0.4 to 0 in half a second.
        Tweens::KillAll(*image);
        SetAlpha(*image, flashAlpha);
        Tweens::To([image] { return image->GetColor().a; }, [image](float alpha) { SetAlpha(*image, alpha); },
                   0.0f, kFlashTime)
            .SetTarget(image);
    }
    ClearRun();
}

void TrickFeedback::ShowRun(int successes) {
    if (!streakText) return;
    // A run of 1 gives an empty text; the count appears from 2 on.
    const bool shown = successes >= kShownRun;
    streakText->SetText(shown ? PlayTexts::WithNumber("trick_streak", successes) : std::string());
    streakText->SetColor(successes >= SkateboardMovement::kStreakLength ? streakColor : runColor);
    // The punch repeats at each landing from kStreakLength on, not just at the one that reaches
    // it.
    if (shown && successes >= SkateboardMovement::kStreakLength) {
        Transform& run = streakText->GetTransform();
        Tweens::KillAll(run, true);
        DOPunchScale(run, Vector3::one * kPunch, kPunchTime, 1);
    }
}

void TrickFeedback::Pop(CanvasGroup& group) {
    CanvasGroup* target = &group;
    Tweens::KillAll(group);
    group.SetAlpha(1.0f);
    // Full alpha holds for 0.9 s and the fade takes 0.35 s, so the popup is gone after 1.25 s. The
    // tween's target is the group, not its transform: the callers' KillAll on the transform runs
    // after Pop and must not stop this fade.
    Tweens::To([target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, 0.0f,
               kFadeTime)
        .SetDelay(kShowTime)
        .SetTarget(target);
}

} // namespace Skatepark
