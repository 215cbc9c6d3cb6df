/*
 * Exercises the interactive controls, namely sliders, buttons, toggles and a text field, through
 * simulated pointers. Helpers build a control around the middle of a 720x1280 canvas, the test
 * presses, drags or taps at screen positions worked out from its layout, and then reads the
 * control's state and the events collected by a listener. Tint changes are spread over frames, so
 * tests that look at a finished fade run 12 frames first.
 */
#include "UiFixture.h"

#include "platform/loop/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StyledText.h"
#include "platform/ui/Toggle.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

class SelectableTest : public UiFixture {
protected:
    // A slider 200x20 in the middle of the screen (x 260..460) with a fill and a 20x20 handle.
    Slider& MakeSlider() {
        RectTransform& rect = Make("slider", nullptr, {200, 20});
        Add<Image>(rect);
        // Both areas fill the slider, so a value maps straight to the screen: a normalized value v
        // lies at x = 260 + 200 * v. The tests work out their pointer positions from this.
        RectTransform& fillArea = Make("fill area", &rect, {0, 0}, {}, {0, 0}, {1, 1});
        RectTransform& fill = Make("fill", &fillArea, {0, 0}, {}, {0, 0}, {1, 1});
        RectTransform& slideArea = Make("slide area", &rect, {0, 0}, {}, {0, 0}, {1, 1});
        RectTransform& handle = Make("handle", &slideArea, {20, 20});
        Add<Image>(handle);
        auto* slider = Add<Slider>(rect);
        slider->SetFillRect(&fill);
        slider->SetHandleRect(&handle);
        return *slider;
    }

    Button& MakeButton(Vector2 anchored = {}) {
        RectTransform& rect = Make("button", nullptr, {160, 60}, anchored);
        Add<Image>(rect);
        return *Add<Button>(rect);
    }

    // The midpoint of the bottom-left and top-right corners, which is the middle whatever the
    // pivot is.
    static Vector2 Centre(const RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    static constexpr Vector2 kMiddle{360, 640};
};

// Expected anchors for one direction and value. Along the slider the handle's two anchors coincide
// and mark the value, while the fill's run from the starting end to it; across the slider both
// stretch from 0 to 1.
struct SliderCase {
    Slider::Direction direction;
    float min, max, value;
    Vector2 handleMin, handleMax;
    Vector2 fillMin, fillMax;
    friend void PrintTo(const SliderCase& c, std::ostream* out) {
        *out << "direction " << static_cast<int>(c.direction) << " value " << c.value;
    }
};

class SliderVisuals : public SelectableTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderVisuals, FillAndHandleFollowTheValue) {
    const SliderCase& c = GetParam();
    Slider& slider = MakeSlider();
    slider.SetDirection(c.direction);
    slider.SetRange(c.min, c.max);
    slider.SetValue(c.value);
    EXPECT_EQ(slider.HandleRect()->AnchorMin(), c.handleMin);
    EXPECT_EQ(slider.HandleRect()->AnchorMax(), c.handleMax);
    EXPECT_EQ(slider.FillRect()->AnchorMin(), c.fillMin);
    EXPECT_EQ(slider.FillRect()->AnchorMax(), c.fillMax);
}

using Direction = Slider::Direction;
// The value is first normalized over its range: 15 in 10..20 is 0.5, and 1 in 0..4 is 0.25. The
// two reversed directions measure from the far end, so 0.25 puts the handle at 0.75 and the fill
// between 0.75 and 1.
INSTANTIATE_TEST_SUITE_P(
    Directions, SliderVisuals,
    ::testing::Values(
        SliderCase{Direction::LeftToRight, 0, 1, 0.25f, {0.25f, 0}, {0.25f, 1}, {0, 0}, {0.25f, 1}},
        SliderCase{Direction::RightToLeft, 0, 1, 0.25f, {0.75f, 0}, {0.75f, 1}, {0.75f, 0}, {1, 1}},
        SliderCase{Direction::BottomToTop, 10, 20, 15, {0, 0.5f}, {1, 0.5f}, {0, 0}, {1, 0.5f}},
        SliderCase{Direction::TopToBottom, 0, 4, 1, {0, 0.75f}, {1, 0.75f}, {0, 0.75f}, {1, 1}}));

TEST_F(SelectableTest, SliderValueComesFromWhereThePointerPressesAndDrags) {
    Slider& slider = MakeSlider();
    std::vector<float> changes;
    slider.onValueChanged += [&](float value) { changes.push_back(value); };
    // The slider starts at x = 260, so 50 of its 200 pixels make 0.25, and 150 make 0.75.
    events->ProcessPointers({{0, {260 + 50, 640}, true, false}});
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    events->ProcessPointers({{0, {260 + 150, 640}, false, false}});
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f) << "dragging has no threshold on a slider";
    events->ProcessPointers({{0, {900, 640}, false, false}});
    events->ProcessPointers({{0, {900, 640}, false, true}});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "past the end it stops at the maximum";
    // Press, drag and the move past the end change the value once each; the release at the same
    // point adds no event.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(Centre(*slider.HandleRect()).x, 460.0f);

    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // A third of the way along is about 3.3 on the new range, which whole numbers turn into 3.
    // Values set from code are rounded as well, 7.4 to 7.
    Tap({260 + 200 * 0.33f, 640});
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    slider.SetValueWithoutNotify(7.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 7.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.7f);
}

TEST_F(SelectableTest, SliderHandleGrabbedOffCentreDoesNotJump) {
    Slider& slider = MakeSlider();
    slider.SetValue(0.5f);
    const Vector2 handle = Centre(*slider.HandleRect());
    // The handle is 20 wide, so 6 pixels off its middle is still on it, and the press leaves the
    // value alone. The drag keeps that offset: 20 pixels further is 20 / 200 = 0.1 more.
    events->ProcessPointers({{0, handle + Vector2(6, 0), true, false}});
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    events->ProcessPointers({{0, handle + Vector2(26, 0), false, false}});
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-4f);
}

TEST_F(SelectableTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Button& button = MakeButton();
    int clicks = 0;
    button.onClick += [&] { ++clicks; };
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    events->ProcessPointers({{0, kMiddle, true, false}});
    events->ProcessPointers({{0, {10, 10}, false, true}});
    EXPECT_EQ(clicks, 1) << "released elsewhere";
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    // The button is made interactive again first, so that the group alone is what stops the next
    // tap.
    button.SetInteractable(true);
    auto* group = Add<CanvasGroup>(*button.GetRectTransform());
    group->SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1) << "a canvas group can stop it too";
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(SelectableTest, TintFollowsTheStateAndFadesInUnscaledTime) {
    Button& button = MakeButton();
    Graphic& target = *button.TargetGraphic();
    EXPECT_EQ(&target, button.GetGameObject()->GetComponent<Image>()) << "the own graphic when none is set";
    // With the time scale at 0 a fade that ran on scaled time would never advance, so reaching the
    // pressed colour proves that it does not.
    Time::SetTimeScale(0);
    events->ProcessPointers({{0, kMiddle, true, false}});
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(target.Tint(), Color::white) << "fades, not jumps";
    Frames(12); // 0.15 s of unscaled time
    EXPECT_EQ(target.Tint(), button.Colors().pressedColor);
    events->ProcessPointers({{0, kMiddle, false, true}});
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected)
        << "a finger leaves, the selection stays";
    button.SetInteractable(false);
    Frames(12);
    EXPECT_EQ(target.Tint(), button.Colors().disabledColor);
    EXPECT_EQ(target.GetColor(), Color::white) << "the tint never touches the colour";
}

TEST_F(SelectableTest, TogglesInAGroupKeepOneOn) {
    RectTransform& holder = Make("holder");
    auto* group = Add<ToggleGroup>(holder);
    Toggle* toggles[3];
    Image* checks[3];
    for (int i = 0; i < 3; ++i) {
        // The offsets -100, 0 and 100 put the toggles at x = 260, 360 and 460, so the taps at 460
        // hit the last one.
        RectTransform& rect = Make("toggle", nullptr, {60, 60}, {-100.0f + 100 * i, 0});
        Add<Image>(rect);
        toggles[i] = Add<Toggle>(rect);
        checks[i] = Add<Image>(Make("check", &rect));
        toggles[i]->SetCheckGraphic(checks[i]);
        toggles[i]->SetGroup(group);
    }
    Frames(1);
    EXPECT_TRUE(toggles[0]->IsOn()) << "the group turns one on when it starts";
    std::vector<std::pair<int, bool>> changes;
    // Listeners are added after the frame in which the group turned its first toggle on, so the
    // record starts empty. The index is captured by value because the loop variable is gone when
    // the events come.
    for (int i = 0; i < 3; ++i)
        toggles[i]->onValueChanged += [&, i](bool on) { changes.emplace_back(i, on); };

    Tap({460, 640});
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The order matters here: the toggle that goes off reports before the one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    Tap({460, 640});
    EXPECT_TRUE(toggles[2]->IsOn()) << "the last one on stays on";
    // Until now the second tap on the active toggle had no effect; once switching off is allowed,
    // the same tap leaves the group with none on.
    group->SetAllowSwitchOff(true);
    Tap({460, 640});
    EXPECT_FALSE(group->AnyTogglesOn());
    Frames(12);
    EXPECT_FLOAT_EQ(checks[2]->Tint().a, 0.0f) << "the check fades out";
    EXPECT_FLOAT_EQ(checks[1]->Tint().a, 0.0f);
}

TEST_F(SelectableTest, InputFieldTakesTypingWhileFocused) {
    RectTransform& rect = Make("field", nullptr, {300, 60});
    Add<Image>(rect);
    auto* field = Add<InputField>(rect);
    auto* label = Add<StyledText>(Make("label", &rect, {280, 50}));
    auto* hint = Add<StyledText>(Make("hint", &rect, {280, 50}));
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit += [&](const std::string& text) { ended.push_back(text); };

    field->AppendText("ignored");
    EXPECT_EQ(field->Text(), "") << "not focused yet";
    EXPECT_TRUE(hint->Enabled());
    Tap(kMiddle);
    EXPECT_TRUE(field->IsFocused());
    // Four characters in five bytes, since the ë takes two in UTF-8. A limit counted in bytes
    // would be used up here, but one character still fits: of the next text the line break is
    // dropped, the exclamation mark is taken and the rest is cut off.
    field->AppendText("Zo\xC3\xABy");
    field->AppendText("\n!xyz");
    EXPECT_EQ(field->Text(), "Zo\xC3\xABy!") << "five characters, one of them two bytes; no line breaks";
    field->Backspace();
    EXPECT_EQ(field->Text(), "Zo\xC3\xABy");
    EXPECT_EQ(label->Text(), field->Text());
    EXPECT_FALSE(hint->Enabled());

    // Losing the focus is what raises the end of editing, once, with the text as it stands after
    // the backspace.
    Tap({10, 10}); // elsewhere: the field loses the selection
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo\xC3\xABy"}));
}

} // namespace
