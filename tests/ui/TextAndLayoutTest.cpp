// The building blocks inside templates: styled texts and their styles, texts fed by a function or a
// localization key, the positioner, resize-on-centre, display panels, the safe-area fill, the
// spinner, the turntable and the inverted mask.

#include "support/CanvasTest.h"
#include "support/UiTest.h"

#include "localization/LocalizationManager.h"
#include "platform/input/Screen.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/StyledText.h"
#include "ui/decoration/InvertedMask.h"
#include "ui/decoration/UICircularRotator.h"
#include "ui/decoration/UIUnlockableRotator.h"
#include "ui/layout/UIDisplayPanel.h"
#include "ui/layout/UIPositioner.h"
#include "ui/layout/UIResizeOnCenter.h"
#include "ui/layout/UISafeareaFillWidget.h"
#include "ui/text/UILocalizedText.h"
#include "ui/text/UIText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <memory>
#include <vector>

using namespace Fernix;
using Fernix::Platform::Vector2;
using Fernix::Testing::CanvasTest;
using UI::UIText;

namespace {

// Builds single components on bare rectangles and steps time by frames or seconds, without
// starting the application. Components that read their settings on waking are set up on an
// inactive object, which is then switched on. Only the safe-area test at the end needs the whole
// application and has its own fixture.
class TextAndLayoutTest : public CanvasTest {
protected:
    static const UI::ApplicationUIData& Settings() { return *UI::UIManager::Defaults(); }

    // A text that wakes with the given style on an object with a rectangle.
    UIText& Text(UIText::FontColor color, Platform::Color authored = {0.1f, 0.2f, 0.3f, 1.0f}) {
        Platform::RectTransform& rect = Make("text");
        // The style is applied when the text wakes, so the object is kept inactive until its style
        // and colour are set. On an active object the text would wake before either was known.
        rect.GetGameObject()->SetActive(false);
        auto* text = Add<UIText>(rect);
        text->fontColor = color;
        text->SetColor(authored);
        rect.GetGameObject()->SetActive(true);
        return *text;
    }
};

TEST_F(TextAndLayoutTest, StyledTextsTakeTheirColourFontAndSpritesFromTheSettings) {
    const Platform::Color authored{0.1f, 0.2f, 0.3f, 1.0f};
    // Light leaves the authored colour alone, while None takes the light colour from the settings.
    // The behaviour is fixed here because the names do not tell it.
    EXPECT_EQ(Text(UIText::FontColor::Light, authored).GetColor(), authored);
    EXPECT_EQ(Text(UIText::FontColor::None).GetColor(), Settings().lightFontColor);
    const UIText& dark = Text(UIText::FontColor::Dark);
    EXPECT_EQ(dark.GetColor(), Settings().darkFontColor);
    EXPECT_EQ(dark.GetFont(), Settings().mainFont.Get());
    EXPECT_EQ(dark.GetSpriteAsset(), Settings().spriteAsset.Get());
    // Prices name their icons by index: "<sprite=0>" premium, "<sprite=1>" coins.
    EXPECT_EQ(dark.GetSpriteAsset()->IndexOf("premium_sprite"), 0);
    EXPECT_EQ(dark.GetSpriteAsset()->IndexOf("normal_sprite"), 1);
}

TEST_F(TextAndLayoutTest, AFadingTextPulsesAndABobbingTextRisesAndReturnsForAsLongAsItLives) {
    Platform::RectTransform& rect = Make("pulse");
    rect.GetGameObject()->SetActive(false);
    auto* text = Add<UIText>(rect);
    text->fontColor = UIText::FontColor::Light;
    // Both effects run on one text with different periods, so the checks below take turns between
    // them.
    text->fadeAlpha = true;
    text->movePos = true;
    // Placed before waking, because the bobbing starts from this height and returns to it.
    rect.SetAnchoredPosition({0, 100});
    rect.GetGameObject()->SetActive(true);
    // The checks fall at 1.5, 2, 3, 4 and 4.5 seconds. The alpha goes down to 0.6 in 1.5 seconds
    // and is back at 1 after 3; the height goes from 100 to 120 in 2 seconds and is back after 4.
    // At 4.5 the alpha is at its second low and the text is half a second into its second rise.
    Seconds(1.5);
    EXPECT_NEAR(text->GetColor().a, 0.6f, 0.02f);
    Seconds(0.5);
    EXPECT_NEAR(rect.AnchoredPosition().y, 120.0f, 0.5f);
    Seconds(1.0);
    EXPECT_NEAR(text->GetColor().a, 1.0f, 0.02f);
    Seconds(1.0);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f, 0.5f);
    Seconds(0.5);
    EXPECT_NEAR(text->GetColor().a, 0.6f, 0.02f) << "the pulse starts again";
    EXPECT_GT(rect.AnchoredPosition().y, 101.0f) << "and so does the bobbing";
}

TEST_F(TextAndLayoutTest, ALocalizedTextFollowsTheLanguageAtTheNextFrame) {
    auto table = std::make_unique<Localization::LocalizationAsset>();
    // Starts from the default dictionary and replaces just the two languages this test uses.
    Localization::LanguageTexts texts = Localization::LocalizationAsset::GenerateDefaultDictionary();
    texts[Platform::SystemLanguage::English] = "Play";
    texts[Platform::SystemLanguage::German] = "Spielen";
    table->Add("company_name", texts);
    table->Add("play_key", texts);
    // The manager takes ownership of the table, so it must be filled before this call.
    Localization::LocalizationManager::SetLocalizationDictionary(std::move(table));
    Platform::RectTransform& rect = Make("label");
    auto* text = Add<Platform::StyledText>(rect);
    // The label writes into the styled text on the same object, and it gets its key before the
    // first frame runs.
    Add<UILocalizedText>(rect)->localizationkey = "play_key";
    Frames(1);
    EXPECT_EQ(text->Text(), "Play");
    Localization::LocalizationManager::SetCurrentLang(Platform::SystemLanguage::German);
    // A change of language is picked up on the next frame, not within the call.
    Frames(1);
    EXPECT_EQ(text->Text(), "Spielen");
}

TEST_F(TextAndLayoutTest, ThePositionerKeepsTheRectangleGrowingFromOneEdge) {
    for (const bool minus : {false, true}) {
        Platform::RectTransform& rect = Make("grows", nullptr, {100, 200});
        Add<UI::UIPositioner>(rect)->minus = minus;
        Frames(1);
        // The offset is half the height: 200 gives 100, or -100 with minus. One edge therefore
        // stays at 0 while the rectangle grows.
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, minus ? -100.0f : 100.0f);
        rect.SetSizeDelta({100, 300});
        // The height changed after the first placement, so the positioner must look again on later
        // frames: 300 gives 150.
        Frames(1);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, minus ? -150.0f : 150.0f);
    }
}

TEST_F(TextAndLayoutTest, ResizeOnCentreScalesTheFirstChildByItsShareOfTheScreenWidth) {
    Platform::RectTransform& rect = Make("half", nullptr, {360, 100});
    Platform::RectTransform& child = Make("child", &rect);
    Add<UI::UIResizeOnCenter>(rect)->scaleCurve = Platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    Frames(1);
    // The curve runs from 1 at no width to 2 at full width. 1.5 is its value at one half, so the
    // 360 wide rectangle counts as half the screen.
    EXPECT_FLOAT_EQ(child.LocalScale().x, 1.5f);
}

TEST_F(TextAndLayoutTest, DisplayPanelsSitAtTheirPositionOnThePanelBackground) {
    Platform::RectTransform& parent = Make("parent", nullptr, {400, 400});
    struct Case {
        UI::UIDisplayPanel::Position position;
        Vector2 anchorMin, anchorMax;
    };
    using P = UI::UIDisplayPanel::Position;
    // Center is the one position whose two anchors differ, which stretches the panel over its
    // parent; the others are tied to a single point.
    for (const Case& c : {Case{P::Center, {0, 0}, {1, 1}}, Case{P::Right, {1, 0.5f}, {1, 0.5f}},
                          Case{P::Top, {0.5f, 1}, {0.5f, 1}}, Case{P::Bottom, {0.5f, 0}, {0.5f, 0}},
                          Case{P::Left, {0.5f, 1}, {0.5f, 1}}}) {
        const UI::UIDisplayPanel panel(&parent, c.position, {100, 50}, 10.0f);
        EXPECT_EQ(panel.panel->AnchorMin(), c.anchorMin) << static_cast<int>(c.position);
        EXPECT_EQ(panel.panel->AnchorMax(), c.anchorMax);
        EXPECT_EQ(panel.panel->GetGameObject()->Name(), "Fernix.UI.UIDisplayPanel");
        EXPECT_EQ(panel.panel->GetGameObject()->GetComponent<Platform::Image>()->GetSprite(),
                  Settings().panelBackground.Get());
    }
    const UI::UIDisplayPanel right(&parent, P::Right, {100, 50}, 10.0f);
    // The panel moves inwards from the right edge by its width plus the last argument, 100 + 10.
    // Its height plays no part.
    EXPECT_EQ(right.panel->AnchoredPosition(), (Vector2{-110, 0}));
}

TEST_F(TextAndLayoutTest, TheSpinnerTurnsRoundAtAFullFill) {
    Platform::RectTransform& rect = Make("spinner");
    auto* image = Add<Platform::Image>(rect);
    // Starts nearly full, so that 20 frames are enough to reach the full fill and to see what
    // follows.
    image->SetFillAmount(0.9f);
    Add<UICircularRotator>(rect)->fillSpeed = 1.0f;
    std::vector<float> fills;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        fills.push_back(image->FillAmount());
    }
    const auto top = std::max_element(fills.begin(), fills.end());
    // The largest fill is exactly 1, so the spinner does not skip past full before it turns round,
    // and the fill direction flips there.
    EXPECT_FLOAT_EQ(*top, 1.0f);
    EXPECT_FALSE(image->FillClockwise());
    EXPECT_LT(fills.back(), 1.0f) << "it empties again";
    EXPECT_LT(rect.LocalEulerAngles().z, 360.0f);
    // Angles are read from 0 to 360, so a small clockwise turn from 0 appears just below 360: -30
    // reads as 330.
    EXPECT_GT(rect.LocalEulerAngles().z, 180.0f) << "it turns clockwise";
}

TEST_F(TextAndLayoutTest, TheTurntableStandsFurtherBackOnlyOnScreensOfTwoReferenceWidths) {
    struct Case {
        int width;
        float z;
    };
    // 2160 is exactly twice 1080 and gets the greater distance; 1920 is less than twice and keeps
    // the usual one.
    for (const Case& c : {Case{2160, -6.0f}, Case{1920, -4.0f}, Case{1080, -4.0f}}) {
        Platform::Screen::SetSize(c.width, 1920);
        Platform::GameObject* model = Platform::GameObject::Create("model");
        Platform::GameObject::Create("mesh")->GetTransform().SetParent(&model->GetTransform());
        Platform::GameObject* view = Platform::GameObject::Create("view");
        // The view is a child of the model it looks at, so the model's turning would carry it
        // along unless the rotator puts it back.
        view->GetTransform().SetParent(&model->GetTransform());
        view->AddComponent<UIUnlockableRotator>()->Reset();
        EXPECT_FLOAT_EQ(view->GetTransform().LocalPosition().z, c.z) << c.width;
        // Taken in world space; the local position has to change as the model turns beneath it.
        const Platform::Vector3 pose = view->GetTransform().Position();
        Frames(10);
        EXPECT_EQ(view->GetTransform().Position(), pose) << "the viewpoint stays put while the model turns";
        EXPECT_NE(model->GetTransform().LocalRotation(), Platform::Quaternion::Euler({90, 90, 90}));
    }
}

TEST_F(TextAndLayoutTest, AnInvertedMaskDrawsOutsideItsMaskWithOneCopyPerMaterial) {
    auto* mask = Add<InvertedMask>(Make("inverted"));
    Platform::Material* first = mask->MaterialForRendering();
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    // Asking again must return the same copy; a new one for each call would pile up materials as
    // the mask is drawn.
    EXPECT_EQ(mask->MaterialForRendering(), first);
    Platform::Material* own = Platform::Material::Create("UI/Rounded");
    mask->SetMaterial(own);
    // A new base material leads to a new copy with the same shader, not to the old copy being
    // reused.
    Platform::Material* second = mask->MaterialForRendering();
    EXPECT_NE(second, own);
    EXPECT_EQ(second->Shader(), "UI/Rounded");
    EXPECT_EQ(second->GetInt("_StencilComp"), 6);
    // The stencil setting goes on the copy alone, so other images that share the base material are
    // drawn as before.
    EXPECT_FALSE(own->HasProperty("_StencilComp"));
}

class SafeAreaTest : public Fernix::Testing::UiTest {};

TEST_F(SafeAreaTest, TheFillCoversTheStripTheWidgetAreaLeavesFree) {
    StartApplication();
    auto& area = static_cast<Platform::RectTransform&>(*UI::UIManager::Instance()->uiParent);
    // Lowers the top of the widget area, leaving the upper tenth of its parent free for the fill.
    area.SetAnchorMax({1, 0.9f});
    auto* fill = Platform::Asset::Create<UISafeareaFillWidget>();
    fill->widgetPrefab = MakeTemplate("fill");
    fill->Activate();
    RunFrames(2);
    // The fill goes beside the area and not inside it, since the strip lies outside the area. The
    // area must remain the last child.
    EXPECT_EQ(fill->GetTransform()->Parent(), area.Parent());
    EXPECT_EQ(area.GetSiblingIndex(), area.Parent()->ChildCount() - 1);
    // A tenth of a parent 1280 high is 128, and -64 is half of that, which centres the fill in the
    // strip below the top edge.
    EXPECT_FLOAT_EQ(fill->GetRectTransform()->SizeDelta().y, 128.0f);
    EXPECT_FLOAT_EQ(fill->GetRectTransform()->AnchoredPosition().y, -64.0f);
}

} // namespace
