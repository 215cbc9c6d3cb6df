// The settings dialog as players reach it: the gear button of the bottom-right column opens a dialog
// with the two labelled volume sliders, the credits and a back option, in the device's language.

#include "../support/UiTest.h"

#include "platform/content/Resources.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/options/UIModalBackOption.h"
#include "ui/settings/UISettingsContent.h"
#include "ui/widgets/UIIndexer.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Fernix;
using Fernix::Testing::UiTest;
using UI::UIModalWidget;

namespace {

// One language to run the dialog test in, with the texts the dialog must show in it. The name
// becomes part of the test's name, so it must be unique and hold only ASCII letters, digits or
// underscores.
struct Language {
    const char* name;
    Platform::SystemLanguage language;
    std::string title;
    std::string soundEffects;
    std::string music;
    std::string credits;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter, so it has to
// stay in the same namespace as Language. Without it a failure would show the raw bytes of the
// struct.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

class SettingsDialogTest : public UiTest, public ::testing::WithParamInterface<Language> {
protected:
    // The column's button showing the gear, or none.
    static Platform::Button* GearButton() {
        // The sprite is compared by address below, so the match relies on the button's image
        // holding the same object that this load returns.
        const auto* gear = Platform::Resources::Load<Platform::Sprite>("ui/sprites/SettingsIcon");
        UI::UIBottomRightButtonsWidget* column = UI::UIBottomRightButtonsWidget::instance();
        if (!column || !column->GetTransform()) return nullptr;
        for (Platform::Transform* entry : column->GetTransform()->Children()) {
            auto* button = entry->GetGameObject()->GetComponentInChildren<Platform::Button>(true);
            // The icon is looked for as the button's first child. An entry without a button, an
            // icon or an image leaves image null and the search goes on with the next entry.
            const Platform::Transform* icon = button ? button->GetTransform().GetChild(0) : nullptr;
            const auto* image = icon ? icon->GetGameObject()->GetComponent<Platform::Image>() : nullptr;
            if (image && image->GetSprite() == gear) return button;
        }
        return nullptr;
    }
    // The texts as they are set, rich-text tags included, so the expected credits have to carry
    // the same tags.
    static std::vector<std::string> Texts(const Platform::GameObject& object) {
        std::vector<std::string> texts;
        for (const auto* text : object.GetComponentsInChildren<Platform::StyledText>(true))
            texts.push_back(text->Text());
        return texts;
    }
};

TEST_P(SettingsDialogTest, TheGearButtonOpensTheSettingsWithBothSlidersTheCreditsAndAWayBack) {
    // The fixture's constructor has already set English through PrepareUiContext, so the language
    // is changed after that, but before StartApplication starts the host.
    Platform::Device::Settings().language = GetParam().language;
    StartApplication();
    Platform::Button* gear = GearButton();
    ASSERT_NE(gear, nullptr) << "the column holds the settings button";
    ASSERT_TRUE(UIModalWidget::GetActiveModals().empty());

    gear->Press();
    RunSeconds(0.5);
    // Exactly one modal has to be open before front() is read, since front() of an empty list is
    // undefined.
    ASSERT_EQ(UIModalWidget::GetActiveModals().size(), 1u);
    UIModalWidget& dialog = *UIModalWidget::GetActiveModals().front();
    EXPECT_TRUE(dialog.instance->ActiveInHierarchy());
    EXPECT_EQ(dialog.instance->GetComponent<UI::UIIndexer>()->Find<Platform::StyledText>("title")->Text(),
              GetParam().title);

    // The cast gives null when the dialog holds some other kind of content, so the assertion below
    // also checks which content was opened.
    auto* settings = dynamic_cast<UISettingsContent*>(dialog.modalContent.Get());
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->sfxSlider.Reflect(*settings->instance), nullptr);
    EXPECT_NE(settings->musicSlider.Reflect(*settings->instance), nullptr);
    const std::vector<std::string> texts = Texts(*settings->instance);
    // Order and further texts do not matter here, but each expected text has to match one label in
    // full.
    EXPECT_THAT(texts,
                ::testing::IsSupersetOf({GetParam().soundEffects, GetParam().music, GetParam().credits}));

    const auto* area =
        dialog.instance->GetComponent<UI::UIIndexer>()->Find<Platform::RectTransform>("contentParent");
    // Half a unit of play allows for rounding in the layout: for a content height of 300, an area
    // from 299.5 to 300.5 passes.
    EXPECT_NEAR(area->GetRect().height, settings->GetRectTransform()->GetRect().height, 0.5f)
        << "the content area is tall enough for the sliders and the credits";

    ASSERT_EQ(dialog.GetModalOptions().size(), 2u) << "back, and the way to the redeem code";
    // The back option has to come first in the list; another kind of option in front makes the
    // cast give null.
    auto* back = dynamic_cast<UI::UIModalBackOption*>(dialog.GetModalOptions().front().Get());
    ASSERT_NE(back, nullptr);
    back->GetButton()->Press();
    // Closing takes some frames. The dialog and its option are not touched after this point, only
    // the list of active modals.
    RunSeconds(1.0);
    EXPECT_TRUE(UIModalWidget::GetActiveModals().empty()) << "the back option closes the dialog";
}

// The lambda turns each case into a readable suffix, so the German one runs as
// Languages/SettingsDialogTest.TheGearButton.../German instead of ending in an index.
INSTANTIATE_TEST_SUITE_P(
    Languages, SettingsDialogTest,
    ::testing::Values(
        Language{"English", Platform::SystemLanguage::English, "Settings", "Sound effects", "Music",
                 "<b>Credits</b>\n <size=20><b>Game</b> Fernix</size>\n <size=20><b>Font</b> DejaVu fonts</size>"},
        Language{"German", Platform::SystemLanguage::German, "Einstellungen", "Soundeffekte", "Musik",
                 "<b>Mitwirkende</b>\n <size=20><b>Spiel</b> Fernix</size>\n <size=20><b>Schrift</b> DejaVu fonts</size>"},
        Language{"French", Platform::SystemLanguage::French, "Paramètres", "Effets sonores", "Musique",
                 "<b>Crédits</b>\n <size=20><b>Jeu</b> Fernix</size>\n <size=20><b>Police</b> DejaVu fonts</size>"}),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace
