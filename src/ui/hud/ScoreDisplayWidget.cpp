/*
 * Shows the score and animates its changes. InstantiateWidget writes the current score at once and
 * subscribes to the score module; from then on each change event ends the running count and starts
 * a new one towards the new score.
 */
#include "ui/hud/ScoreDisplayWidget.h"

#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/internal/Formatting.h"
#include "ui/internal/LiveHandler.h"
#include "ui/text/UIText.h"

namespace Fernix::Core::Gameplaymodules::UI {

using GameplayModules::GameplayScoreModule;

namespace {
constexpr float kCountSeconds = 0.4f;
constexpr int kDigits = 3;
} // namespace

void ScoreDisplayWidget::Describe(Platform::TypeBuilder<ScoreDisplayWidget>& t) {
    t.Name("Fernix.Core.Gameplaymodules.UI.ScoreDisplayWidget").Base<UIWidget>();
    t.Field("scoreComponent", &ScoreDisplayWidget::scoreComponent);
}

Fernix::UI::UIWidget& ScoreDisplayWidget::InstantiateWidget(Platform::Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    if (instance)
        if (auto* text = instance->GetComponent<Platform::StyledText>())
            text->SetText(Fernix::UI::Internal::ZeroPadded(GameplayScoreModule::Score(), kDigits));
    const auto handler = Fernix::UI::Internal::LiveHandler<&ScoreDisplayWidget::OnScoreChange>(this);
    // Removing the handler first keeps a single subscription when the widget is instantiated
    // again.
    GameplayScoreModule::OnScoreChange().Remove(handler);
    GameplayScoreModule::OnScoreChange().Add(handler);
    return *this;
}

Fernix::UI::UIText* ScoreDisplayWidget::ScoreText() const {
    // Reflect is reached only with a clone that carries the indexer; otherwise the result is null
    // and OnScoreChange ignores the event.
    if (!instance || !instance->GetComponent<PrefabComponentIndexer>()) return nullptr;
    return scoreComponent.Reflect(*instance);
}

void ScoreDisplayWidget::OnScoreChange(int difference, int newScore) {
    Fernix::UI::UIText* text = ScoreText();
    if (!text) return;
    // The earlier count has to end first, or two tweens would write different numbers to the same
    // text.
    m_countUp.Kill();
    const Platform::Ref<Fernix::UI::UIText> live(text);
    // The count starts at the previous score: a difference of 20 and a new score of 120 run from
    // 100 to 120. The number is shared on the heap because both lambdas use it after this method
    // has returned.
    auto value = std::make_shared<float>(static_cast<float>(newScore - difference));
    m_countUp = Platform::Tweens::To([value] { return *value; },
                                     [value, live](float shown) {
                                         *value = shown;
                                         // The text can be destroyed while the count still runs,
                                         // so it is checked at each step.
                                         if (live)
                                             live->SetText(Fernix::UI::Internal::ZeroPadded(
                                                 Platform::Mathf::RoundToInt(shown), kDigits));
                                     },
                                     static_cast<float>(newScore), kCountSeconds)
                    .SetTarget(text);
}

} // namespace Fernix::Core::Gameplaymodules::UI
