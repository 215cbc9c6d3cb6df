#pragma once
// The shipped game at a game over: the game-over dialog its UI manager opens, what the dialog shows
// and its buttons pressed where they are on screen.

#include "../support/UiTest.h"

#include "core/gameplay/GameplayObject.h"

#include <string>
#include <vector>

class ModalOption;
class UIModalGameOverModalWidget;

namespace Fernix::UI {
class ApplicationUIData;
}

namespace Fernix::Testing {

class GameOverTest : public UiTest {
protected:
    using GameState = Core::GameplayObject::GameState;

    void SetUp() override { StartApplication(); }
    // Nothing on the way logged a warning or an error.
    void TearDown() override;

    static Core::GameplayObject& Game();
    static UI::ApplicationUIData& Settings();
    // The settings' game-over dialog asset, which every game over copies.
    static UIModalGameOverModalWidget& DialogAsset();
    // The game-over dialog that is open, or none.
    static UIModalGameOverModalWidget* Dialog();
    // The templates of the contents the dialog shows now, top to bottom.
    static std::vector<std::string> Shown();
    // The shown contents that reach outside the dialog's content area, whose mask would cut them.
    static std::vector<std::string> Clipped();
    // The clone of the content with that template, also while it fades in or out; none without one.
    static Platform::GameObject* CloneOf(const std::string& content);
    // The styled text of that content's clone whose indexer names key.
    static std::string TextOf(const std::string& content, const std::string& key);

    // Ends a game with that outcome and score and runs until the dialog is open and at rest.
    void EndGame(GameState outcome, int score);
    // Presses the no-thanks button, then runs until the next element is in place.
    void PressNoThanks();
    void Press(ModalOption& option);
    // Runs until the shown contents change or the dialog is gone.
    void RunUntilChanged();
};

} // namespace Fernix::Testing
