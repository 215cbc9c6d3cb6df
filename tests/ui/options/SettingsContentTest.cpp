// The stock contents of the settings dialog: the volume sliders bound to the stored settings and the
// mixer, and the credits text made of the UI settings' rows.

#include "../support/UiTest.h"

#include "audio/AudioManager.h"
#include "core/serialization/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StyledText.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/settings/SettingsCreditsModelContent.h"
#include "ui/settings/UISettingsContent.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Fernix;
using Fernix::Testing::UiTest;
using UI::UIModalWidget;

namespace {

class SettingsContentTest : public UiTest {
protected:
    SettingsContentTest() { StartApplication(); }

    // An open default dialog holding a copy of the shipped content at path.
    template <class Content> static Content& Shown(const char* path) {
        // Works on a copy, so that building and using the content leaves the loaded asset alone.
        // The copy joins the dialog before Activate, which creates the instance the tests look
        // into.
        auto* content = Platform::Asset::Copy(*Platform::Resources::Load<Content>(path));
        UIModalWidget* dialog = UIModalWidget::New();
        dialog->AddContent(content, nullptr);
        dialog->Activate();
        dialog->Hide(false, nullptr, false);
        return *content;
    }
    static float MixerValue(const char* parameter) {
        float decibels = 0.0f;
        // A function that returns a value cannot use ASSERT, so an unknown parameter is reported
        // here and the helper still returns a number.
        EXPECT_TRUE(Audio::AudioManager::Mixer()->GetFloat(parameter, decibels));
        return decibels;
    }
};

TEST_F(SettingsContentTest, SlidersStartAtTheStoredVolumesAndAMoveSetsTheMixerAndTheStore) {
    const std::shared_ptr<UserSettings> stored = UserSettings::Serialized();
    // The stored volumes must be set before the dialog is built, because the sliders take their
    // starting values from them at that time.
    stored->sfxVolume = 0.25f;
    stored->musicVolume = 0.6f;
    UISettingsContent& content = Shown<UISettingsContent>("ui/widgets/SettingsContent");
    Platform::Slider* sfx = content.sfxSlider.Reflect(*content.instance);
    Platform::Slider* music = content.musicSlider.Reflect(*content.instance);
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(sfx->Value(), 0.25f);
    EXPECT_FLOAT_EQ(music->Value(), 0.6f);

    sfx->SetValue(0.0f);
    // A volume of 0 has no finite value in decibels, so the mixer is expected at the fixed silence
    // level instead.
    EXPECT_FLOAT_EQ(MixerValue("sfx_vol"), Platform::Decibels::silence);
    EXPECT_FLOAT_EQ(UserSettings::Serialized()->sfxVolume, 0.0f);
    EXPECT_FLOAT_EQ(UserSettings::Serialized()->musicVolume, 0.6f) << "the other group keeps its volume";

    music->SetValue(0.9f);
    // Keeps the level the slider produced at 0.9, moves the group to 0.6 and back to 0.9 through
    // AudioManager, then compares. This needs no decibel formula in the test, and the check for a
    // different level at 0.6 rules out a mixer that never moves.
    const float moved = MixerValue("music_vol");
    Audio::AudioManager::SetVolume(Audio::SoundType::Music, 0.6f);
    EXPECT_NE(MixerValue("music_vol"), moved);
    Audio::AudioManager::SetVolume(Audio::SoundType::Music, 0.9f);
    EXPECT_FLOAT_EQ(MixerValue("music_vol"), moved) << "the slider sets the volume its value stands for";
    EXPECT_FLOAT_EQ(UserSettings::Serialized()->musicVolume, 0.9f);
}

TEST_F(SettingsContentTest, TheSettingsContentEntersOnlyThroughADialog) {
    // Activating the content directly skips AddContent, the route Shown takes, and must end in a
    // logic_error.
    EXPECT_THROW(Platform::Asset::Create<UISettingsContent>()->Activate(), std::logic_error);
}

TEST_F(SettingsContentTest, TheCreditsAreABoldTitleAndOneSmallLinePerRow) {
    struct Case {
        std::vector<UI::ApplicationUIData::CreditRow> rows;
        std::string text;
    };
    // Without rows the title stands alone, with no trailing line break. Each row brings its own
    // break and a space in front, so Art and Ann Example become "\n <size=20><b>Art</b> Ann
    // Example</size>".
    const std::vector<Case> cases{
        {{}, "<b>Credits</b>"},
        {{{"Art", "Ann Example"}, {"Code", "Bob"}},
         "<b>Credits</b>\n <size=20><b>Art</b> Ann Example</size>\n <size=20><b>Code</b> Bob</size>"},
    };
    for (const Case& c : cases) {
        // The rows are replaced in the shared defaults before the content is shown, because its
        // text is made from them then.
        UI::UIManager::Defaults()->creditRows = c.rows;
        auto& credits = Shown<UI::SettingsCreditsModelContent>("ui/widgets/Credits");
        EXPECT_EQ(credits.instance->GetComponent<Platform::StyledText>()->Text(), c.text);
    }
}

} // namespace
