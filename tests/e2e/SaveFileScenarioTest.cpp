// A save the game cannot read: kept beside the new one, and the player is told once on screen.

#include "../platform/files/TempFolder.h"
#include "../skatepark/support/SkateparkRun.h"

#include "core/serialization/SerializationComponent.h"
#include "localization/LocalizationKey.h"
#include "platform/files/Files.h"
#include "ui/modal/UIModalWidget.h"

#include <gtest/gtest.h>

using Fernix::Platform::Files;
using Fernix::UI::UIModalWidget;

namespace {

// The titles of the dialogs on screen.
std::vector<std::string> ShownDialogTitles() {
    std::vector<std::string> titles;
    // Entries that are empty, have no instance yet or are inactive are left out, so only dialogs
    // the player can see count.
    for (const auto& dialog : UIModalWidget::GetActiveModals())
        if (dialog && dialog->instance && dialog->instance->ActiveInHierarchy()) titles.push_back(dialog->title);
    return titles;
}

std::string Localized(const char* key) {
    return Fernix::Localization::LocalizationKey(key).ToString();
}

} // namespace

TEST(SaveFileScenarioTest, AnUnreadableSaveIsKeptAndThePlayerIsToldOnceOnScreen) {
    const Fernix::Platform::Testing::TempFolder data;
    std::filesystem::path save;
    {
        Skatepark::Testing::SkateparkRun first(data.Path());
        // Copied, because the path is used after this run has ended.
        save = *Fernix::Serialization::SerializationComponent::GetSerializedFile();
        EXPECT_TRUE(ShownDialogTitles().empty());
    }
    // Written once the first run is gone, so that nothing it saves while closing can replace these
    // bytes.
    Files::WriteAllText(save, "\x01\x02 not a save");
    {
        Skatepark::Testing::SkateparkRun unreadable(data.Path());
        unreadable.Seconds(1.0);
        EXPECT_EQ(ShownDialogTitles(), std::vector<std::string>{Localized("save_unreadable_title")});
        // Pins the wording too: with the key missing from the texts, both sides of the comparison
        // above could still agree.
        EXPECT_EQ(Localized("save_unreadable_title"), "Progress not found");
    }
    Skatepark::Testing::SkateparkRun restarted(data.Path());
    restarted.Seconds(1.0);
    EXPECT_TRUE(ShownDialogTitles().empty()) << "told once: the new save reads";
    int kept = 0;
    // A kept file carries the save's name plus ".unreadable-" and must hold the same bytes.
    // Exactly one shows that the third start set nothing further aside.
    for (const auto& entry : std::filesystem::directory_iterator(save.parent_path()))
        kept += entry.path().filename().string().starts_with(save.filename().string() + ".unreadable-") &&
                Files::ReadAllText(entry.path()) == "\x01\x02 not a save";
    EXPECT_EQ(kept, 1);
}
