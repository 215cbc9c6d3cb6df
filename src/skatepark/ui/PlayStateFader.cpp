#include "skatepark/ui/PlayStateFader.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

namespace Skatepark {

using namespace Fernix::Platform;
using GameState = Fernix::Core::GameplayObject::GameState;

void PlayStateFader::Describe(TypeBuilder<PlayStateFader>& t) {
    t.Name("PlayStateFader").Base<Behaviour>();
    t.Field("visibleWhilePlaying", &PlayStateFader::visibleWhilePlaying);
    t.Field("fadeTime", &PlayStateFader::fadeTime);
}

// It starts as it should be, so the menu does not fade in what is already there.
void PlayStateFader::Awake() {
    m_group = GetComponent<CanvasGroup>();
    if (!m_group) m_group = GetGameObject()->AddComponent<CanvasGroup>();
    m_group->SetAlpha(Wanted() ? 1.0f : 0.0f);
}

bool PlayStateFader::Wanted() const {
    const Fernix::Core::GameplayObject* game = Fernix::Core::GameManager::GetGameplayObject();
    const GameState state = game ? game->GetGameState() : GameState::Stopped;
    const bool inGame = state == GameState::Playing || state == GameState::GameOver;
    return inGame == visibleWhilePlaying;
}

// Unscaled, so a paused game still shows its menu.
void PlayStateFader::Update() {
    const float step = fadeTime > 0.0f ? Time::UnscaledDeltaTime() / fadeTime : 1.0f;
    m_group->SetAlpha(Mathf::MoveTowards(m_group->Alpha(), Wanted() ? 1.0f : 0.0f, step));
}

} // namespace Skatepark
