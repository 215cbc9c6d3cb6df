/*
 * Calls TypeOf once for the dialog, its content wrapper and the six content widgets. The results
 * are dropped, so the calls matter only for the registration they cause; a further game-over type
 * needs its own line here.
 */
#include "ui/gameover/GameOverSetup.h"

#include "ui/gameover/UIGameOverCoinWidget.h"
#include "ui/gameover/UIGameOverLootboxWidget.h"
#include "ui/gameover/UIGameOverScoreWidget.h"
#include "ui/gameover/UIGameOverStageWidget.h"
#include "ui/gameover/UIGameOverTimerWidget.h"
#include "ui/gameover/UIGameOverTitleWidget.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/gameover/UIModalGameOverWidgetContent.h"

namespace Fernix::UI {

void RegisterGameOverTypes() {
    using Platform::TypeOf;
    TypeOf<UIModalGameOverModalWidget>();
    TypeOf<UIModalGameOverWidgetContent>();
    TypeOf<UIGameOverTitleWidget>();
    TypeOf<UIGameOverScoreWidget>();
    TypeOf<UIGameOverCoinWidget>();
    TypeOf<UIGameOverTimerWidget>();
    TypeOf<UIGameOverStageWidget>();
    TypeOf<UIGameOverLootboxWidget>();
}

} // namespace Fernix::UI
