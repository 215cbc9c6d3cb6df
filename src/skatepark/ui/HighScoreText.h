#pragma once
// Shows the stored high score in the styled text on the same object ("Best: 42" in the player's
// language), and nothing before the first scored game.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/StyledText.h"

namespace Skatepark {

class HighScoreText : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(HighScoreText)
public:
    static constexpr const char* kTextKey = "menu_best";

    static void Describe(Fernix::Platform::TypeBuilder<HighScoreText>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    Fernix::Platform::Ref<Fernix::Platform::StyledText> m_text;
};

} // namespace Skatepark
