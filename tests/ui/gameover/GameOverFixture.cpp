/*
 * Brings a started game to its game over and reads the resulting dialog from the live scene.
 * EndGame comes first: it sets the score, ends the game and runs until the dialog is open. The
 * readers then look the dialog up anew through Dialog on each call, so their results describe the
 * current moment and nothing is cached between steps. Contents are known by template name, which
 * is the clone's name without "(Clone)", and CloneOf adds that suffix again to find the object.
 * Presses are taps at screen positions, and RunUntilChanged lets the sequence follow.
 */
#include "GameOverFixture.h"

#include "core/application/GameManager.h"
#include "core/utilities/PrefabComponent.h"
#include "gameplay/modules/GameplayScoreModule.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/StyledText.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalContent.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::Testing {

namespace {

// Limit in game time for both waiting loops. EndGame fails when it runs out without a dialog;
// RunUntilChanged just returns.
constexpr double kMaxWaitSeconds = 12.0;
// The dialog's fade, and the content's height growing to its new size.
constexpr double kSettleSeconds = 1.0;

std::string TemplateName(std::string cloneName) {
    // Cuts from the marker to the end: "GameOverTitle(Clone)" gives "GameOverTitle". A name
    // without the marker comes back unchanged.
    const std::size_t at = cloneName.find("(Clone)");
    return at == std::string::npos ? cloneName : cloneName.erase(at);
}

} // namespace

void GameOverTest::TearDown() {
    // ADD_FAILURE does not stop the test, so each offending line is reported. A test on this
    // fixture therefore cannot provoke a logged error on purpose.
    for (const auto& line : log.Lines())
        if (line.level != Platform::LogLevel::Info) ADD_FAILURE() << line.text;
}

Core::GameplayObject& GameOverTest::Game() {
    return *Core::GameManager::GetGameplayObject();
}

UI::ApplicationUIData& GameOverTest::Settings() {
    return *UI::UIManager::Defaults();
}

UIModalGameOverModalWidget& GameOverTest::DialogAsset() {
    // A default dialog of another type throws std::bad_cast. Changes go to the asset, so they must
    // be made before EndGame to reach the copy.
    return dynamic_cast<UIModalGameOverModalWidget&>(*Settings().defaultGameOverModal);
}

UIModalGameOverModalWidget* GameOverTest::Dialog() {
    for (const auto& dialog : UI::UIModalWidget::GetActiveModals())
        if (auto* gameOver = dynamic_cast<UIModalGameOverModalWidget*>(dialog.Get())) return gameOver;
    return nullptr;
}

std::vector<std::string> GameOverTest::Shown() {
    std::vector<std::string> shown;
    UIModalGameOverModalWidget* dialog = Dialog();
    // An empty result means no dialog, no content clone or no active child alike.
    if (!dialog || !dialog->modalContent || !dialog->modalContent->instance) return shown;
    for (Platform::Transform* child : dialog->modalContent->instance->GetTransform().Children())
        if (child->GetGameObject()->ActiveSelf())
            shown.push_back(TemplateName(child->GetGameObject()->Name()));
    return shown;
}

std::vector<std::string> GameOverTest::Clipped() {
    std::vector<std::string> clipped;
    UIModalGameOverModalWidget* dialog = Dialog();
    auto* indexer = dialog && dialog->instance ? dialog->instance->GetComponent<UI::UIIndexer>() : nullptr;
    auto* area = indexer ? indexer->Find<Platform::RectTransform>("contentParent") : nullptr;
    // A missing area yields an entry, so that a comparison with an empty list fails instead of
    // passing unnoticed.
    if (!area) return {"(no content area)"};
    const Platform::Rect inside = Platform::RectTransformUtility::ScreenRect(*area);
    constexpr float kTolerance = 0.5f;
    for (const std::string& content : Shown()) {
        const auto* rect = dynamic_cast<Platform::RectTransform*>(&CloneOf(content)->GetTransform());
        const Platform::Rect shown = Platform::RectTransformUtility::ScreenRect(*rect);
        // Just the vertical edges are compared, with half a unit allowed for rounding.
        if (shown.YMin() < inside.YMin() - kTolerance || shown.YMax() > inside.YMax() + kTolerance)
            clipped.push_back(content);
    }
    return clipped;
}

Platform::GameObject* GameOverTest::CloneOf(const std::string& content) {
    return Platform::GameObject::Find(content + "(Clone)");
}

std::string GameOverTest::TextOf(const std::string& content, const std::string& key) {
    Platform::GameObject* clone = CloneOf(content);
    const auto* indexer = clone ? clone->GetComponent<PrefabComponentIndexer>() : nullptr;
    const auto* text =
        indexer ? dynamic_cast<Platform::StyledText*>(indexer->GetComponentForID(key)) : nullptr;
    return text ? text->Text() : "(no " + key + " text in " + content + ")";
}

void GameOverTest::EndGame(GameState outcome, int score) {
    // The score must be set before the game ends, since the dialog shows it. The assertion below
    // leaves just this function, and the calling test goes on.
    Core::GameplayModules::GameplayScoreModule::SetScore(score);
    Game().CallGameOver(outcome, 0.0f);
    for (double waited = 0.0; !Dialog() && waited < kMaxWaitSeconds; waited += 0.1)
        RunSeconds(0.1);
    ASSERT_NE(Dialog(), nullptr) << "no game-over dialog opened";
    RunSeconds(kSettleSeconds);
}

void GameOverTest::PressNoThanks() {
    UIModalGameOverModalWidget* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->noThanksButton && dialog->noThanksButton->GetGameObject()->ActiveInHierarchy())
        << "the no-thanks button is not shown";
    Tap(ScreenCentre(*dialog->noThanksButton));
    RunUntilChanged();
}

void GameOverTest::Press(ModalOption& option) {
    ASSERT_NE(option.GetRectTransform(), nullptr) << "the option is not on screen";
    Tap(ScreenCentre(*option.GetRectTransform()));
}

void GameOverTest::RunUntilChanged() {
    UIModalGameOverModalWidget* dialog = Dialog();
    if (!dialog) return;
    // The dialog may be destroyed while frames run, so the loop tests this reference before it
    // reads the content. The old content is compared by address and not dereferenced.
    const Platform::Ref<UIModalGameOverModalWidget> live(dialog);
    const auto* before = dialog->modalContent.Get();
    for (double waited = 0.0;
         live && Dialog() && live->modalContent.Get() == before && waited < kMaxWaitSeconds; waited += 0.05)
        RunSeconds(0.05);
    RunSeconds(0.2);
}

} // namespace Fernix::Testing
