#pragma once
// The stage counter's settings: whether it advances and where it stops, the form and size of its
// worlds, their levels, and the widget that shows the progress through the current world.

#include "core/settings/ApplicationDataHolder.h"
#include "platform/objects/Ref.h"
#include "progression/stage/LevelEntry.h"

#include <cstdint>
#include <vector>

namespace Fernix::StageProgressionComponent {

namespace UI {
class StageProgression_UIWidget;
}

class ApplicationStageProgressionData
    : public GameSettings::ApplicationDataHolder<ApplicationStageProgressionData> {
    FERNIX_REFLECTED(ApplicationStageProgressionData)
public:
    // Advance the stage after each game.
    bool automaticallyIncrementLevels = true;
    // Activate the progress widget when the game is ready.
    bool displayStageProgressionWidget = true;
    Platform::Ref<UI::StageProgression_UIWidget> progression_UIWidget;
    // Not read.
    bool repeatLevels = true;
    // True: the stage stops advancing at the number of stages; false: it advances without limit.
    bool continueCountAfterGoingOverLimit = true;
    // The form: each world lists its own levels (true), or each world is one level (false).
    bool multipleLevelsPerWorld = false;
    // Simple form: stages per world, one level for all of them.
    std::int32_t levelRepeat = 4;
    std::vector<LevelEntry> regularLevelEntries;
    // Multi-level form: stages per world, one level each.
    std::int32_t levelsPerWorld = 4;
    std::vector<WorldEntry> worldEntries;

    static void Describe(Platform::TypeBuilder<ApplicationStageProgressionData>& t);
};

} // namespace Fernix::StageProgressionComponent
