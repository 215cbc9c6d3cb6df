#include "skatepark/ui/HighScoreText.h"

#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/scene/RequiredReferences.h"
#include "skatepark/ui/PlayTexts.h"

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::Core::GameplayModules::GameplayScoreModule;

void HighScoreText::Describe(TypeBuilder<HighScoreText>& t) {
    t.Name("HighScoreText").Base<Behaviour>();
}

void HighScoreText::Awake() {
    m_text = GetComponent<StyledText>();
    RequireReferences(*this, {{"StyledText", m_text}});
}

// Read every frame: the record changes at each game over and with the language.
void HighScoreText::Update() {
    const int best = GameplayScoreModule::GetHighScore();
    m_text->SetText(best > 0 ? PlayTexts::WithNumber(kTextKey, best) : std::string());
}

} // namespace Skatepark
