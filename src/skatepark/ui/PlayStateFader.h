#pragma once
// Fades a piece of UI in and out with the game: shown while a game runs (playing or at its game
// over) when visibleWhilePlaying, otherwise shown only in the menu. Needs a CanvasGroup on the
// same object (added when missing).

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/CanvasGroup.h"

namespace Skatepark {

class PlayStateFader : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(PlayStateFader)
public:
    bool visibleWhilePlaying = true;
    // Seconds of a full fade.
    float fadeTime = 0.3f;

    // Whether it is (or is fading) in now.
    bool Wanted() const;

    static void Describe(Fernix::Platform::TypeBuilder<PlayStateFader>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    Fernix::Platform::Ref<Fernix::Platform::CanvasGroup> m_group;
};

} // namespace Skatepark
