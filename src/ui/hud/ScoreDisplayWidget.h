#pragma once
// The HUD's score: the current score in three digits, counting up to each new score over 0.4 s.

#include "core/utilities/PrefabComponent.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UIWidget.h"

namespace Fernix::UI {
class UIText;
}

namespace Fernix::Core::Gameplaymodules::UI {

class ScoreDisplayWidget : public Fernix::UI::UIWidget {
    FERNIX_REFLECTED(ScoreDisplayWidget)
public:
    // The text inside the clone that counts (its template's root carries the PrefabComponentIndexer).
    PrefabComponent<Fernix::UI::UIText> scoreComponent;

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;

    static void Describe(Platform::TypeBuilder<ScoreDisplayWidget>& t);

private:
    void OnScoreChange(int difference, int newScore);
    Fernix::UI::UIText* ScoreText() const;

    Platform::Tween m_countUp;
};

} // namespace Fernix::Core::Gameplaymodules::UI
