// The stage widget of the small stage game: the slider bounces to the progress through the world
// and the icons show the current and the next world's level, or the unknown level in black.

#include "support/StageGame.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "progression/stage/StageProgression_UIWidget.h"
#include "unlockables/Unlockable.h"

using namespace Fernix;
using namespace Fernix::Testing;
using Platform::Color;

namespace {

// Reads the live stage widget back after simulated play. Widget() reaches it through the
// application's stage data, PartOf() turns one of its reflected fields into a component, and
// PictureOf() loads the sprite an icon should hold. The tests call Start() first, because
// SavedStage() throws without a live stage counter, then set the stage, play a game and let time
// run before they look.
StageProgressionComponent::UI::StageProgression_UIWidget& Widget() {
    return *StageProgressionComponent::ApplicationStageProgressionData::Data()->progression_UIWidget;
}

template <class Part, class Field> Part& PartOf(const Field& field) {
    Part* part = Widget().instance ? field.Reflect(*Widget().instance) : nullptr;
    if (!part) throw std::logic_error("The stage widget has lost a part");
    return *part;
}

Platform::Sprite* PictureOf(const std::string& level) {
    return Platform::Resources::Load<Unlockables::Unlockable>("unlockables/" + level)->uiImage.Get();
}

} // namespace

class StageWidgetTest : public StageGame {
protected:
    static Platform::Slider& Slider() { return PartOf<Platform::Slider>(Widget().levelProgressSlider); }
    static Platform::Image& Current() { return PartOf<Platform::Image>(Widget().currentWorldIcon); }
    static Platform::Image& Next() { return PartOf<Platform::Image>(Widget().nextWorldIcon); }
};

TEST_F(StageWidgetTest, ItShowsTheFirstWorldWhenTheGameIsReady) {
    Start();
    run.host->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Slider().Value(), 0.0f);
    EXPECT_EQ(Current().GetSprite(), PictureOf("Meadow"));
    EXPECT_EQ(Next().GetSprite(), PictureOf("Desert"));
    EXPECT_EQ(Next().GetColor(), Color::white);
}

TEST_F(StageWidgetTest, AfterAGameTheSliderBouncesToTheProgressThroughTheWorld) {
    Start();
    // The game played takes the counter from 2 to 3, and 3 of the four stages in a world make the
    // 0.75 expected at the end.
    SavedStage() = 2;
    PlayAGame();
    const float start = Slider().Value();
    // PlayAGame() has already run 0.2 s past the end of the game; this step must still catch the
    // slider on its way, and the next 0.5 s bring it to rest.
    run.host->RunSeconds(0.35);
    const float midway = Slider().Value();
    EXPECT_GT(midway, start);
    EXPECT_LT(midway, 0.75f);
    run.host->RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Slider().Value(), 0.75f);
}

TEST_F(StageWidgetTest, InTheLastWorldTheNextIconIsTheUnknownLevelInBlack) {
    Start();
    // The game takes 7 to 8, which is 2 * 4 + 0: the third world with no stage done, hence
    // Glacier, an empty slider and no level to come.
    SavedStage() = 7;
    PlayAGame();
    run.host->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Slider().Value(), 0.0f);
    EXPECT_EQ(Current().GetSprite(), PictureOf("Glacier"));
    EXPECT_EQ(Next().GetSprite(), Widget().unknownLevelSprite.Get());
    EXPECT_EQ(Next().GetColor(), Color::black);
    EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Error, "Cannot load next level. Return null. | "));
}
