#pragma once
// What a jump's verdict shows the player: a landed trick pops up its name and points, the run of
// landed tricks shows while it lasts (gold once it is a streak), and a miss flashes the screen red
// with its own word ("Missed!", or "Streak lost!" when only the streak goes). Its parts are authored
// on the template; none takes taps.

#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/StyledText.h"
#include "skatepark/board/SkateboardMovement.h"

namespace Skatepark {

class TrickFeedback : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(TrickFeedback)
public:
    static constexpr float kShowTime = 0.9f;
    static constexpr float kFadeTime = 0.35f;
    static constexpr float kFlashTime = 0.5f;
    static constexpr int kShownRun = 2;

    Fernix::Platform::Ref<Fernix::Platform::CanvasGroup> landedGroup;
    Fernix::Platform::Ref<Fernix::Platform::StyledText> trickText;
    Fernix::Platform::Ref<Fernix::Platform::StyledText> pointsText;
    Fernix::Platform::Ref<Fernix::Platform::StyledText> streakText;
    Fernix::Platform::Ref<Fernix::Platform::CanvasGroup> missedGroup;
    Fernix::Platform::Ref<Fernix::Platform::StyledText> missedText;
    Fernix::Platform::Ref<Fernix::Platform::Image> flash;
    Fernix::Platform::Color runColor = Fernix::Platform::Color::white;
    Fernix::Platform::Color streakColor{1.0f, 0.8f, 0.2f, 1.0f};
    float flashAlpha = 0.4f;

    void Show(const TrickResult& result);

    static void Describe(Fernix::Platform::TypeBuilder<TrickFeedback>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLanded(const TrickResult& result);
    void ShowMissed(const TrickResult& result);
    void ShowRun(int successes);
    void ClearRun() { ShowRun(0); }
    // Shown at once, faded out after kShowTime.
    static void Pop(Fernix::Platform::CanvasGroup& group);
};

} // namespace Skatepark
