#pragma once
// A started application with the save store, the currency and the unlockables components over the
// suite's content: two boards-and-parks categories plus loose, counted and currency items, with
// their names in English.

#include "../../economy/support/AppRun.h"
#include "RecordingUnlockable.h"

#include "economy/CurrencyManager.h"
#include "localization/LocalizationManager.h"
#include "platform/content/Resources.h"
#include "unlockables/UnlockablesManager.h"
#include "unlockables/UnlockablesSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace Fernix::Testing {

inline void RegisterUnlockablesTestTypes() {
    Unlockables::RegisterUnlockablesTypes();
    Platform::TypeOf<RecordingUnlockable>();
}

class UnlockablesTest : public ::testing::Test {
protected:
    UnlockablesTest() { SetJournal(&journal); }
    ~UnlockablesTest() override { SetJournal(nullptr); }

    // No localization component runs here; the names' texts come from the suite's file.
    void SetUp() override {
        run.StartAndReady();
        Localization::LocalizationManager::LoadLocalizationFiles();
    }

    // The authored item content/unlockables/<asset>.
    static Unlockables::Unlockable& Item(const std::string& asset) {
        auto* item = Platform::Resources::Load<Unlockables::Unlockable>("unlockables/" + asset);
        if (!item) throw std::invalid_argument("No unlockable " + asset + " in the test content");
        return *item;
    }
    static Unlockables::UnlockablesManagerData& Record() {
        return *Unlockables::UnlockablesManager::Instance()->Data();
    }

    static constexpr const char* kBoards = "4c94c37b-1799-4f92-b817-d857a643b5dd";
    static constexpr const char* kParks = "fc338aa3-dfb1-46ba-b240-aa9f3c3b050d";

    Platform::Testing::TempFolder data;
    Journal journal; // outlives the context, whose teardown may still note things
    AppRun run{data.Path(), FERNIX_UNLOCKABLES_TEST_CONTENT, &RegisterUnlockablesTestTypes};
};

} // namespace Fernix::Testing
