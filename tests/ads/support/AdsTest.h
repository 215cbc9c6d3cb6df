#pragma once
// A started application whose components are the save store, the clock and the ads manager, over
// the headless ad network. The ad reports raised while the test runs are kept.

#include "../../economy/support/AppRun.h"

#include "ads/AdsManager.h"
#include "ads/AdsSetup.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/ads/HeadlessAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Fernix::Testing {

// Counts the calls of the three callbacks of a rewarded ad.
struct RewardOutcome {
    int successes = 0;
    int closes = 0;
    int failures = 0;
    Callback<> OnSuccess() {
        return [this] { ++successes; };
    }
    Callback<> OnClose() {
        return [this] { ++closes; };
    }
    Callback<> OnFail() {
        return [this] { ++failures; };
    }
};

class AdsTest : public ::testing::Test {
protected:
    using Report = std::pair<std::string, std::string>;

    AdsTest() {
        run.StartAndReady();
        Ads::AdsManager::OnOpenAdEvent().Add([this](std::string adId, std::string adIdentifier) {
            reports.emplace_back(std::move(adId), std::move(adIdentifier));
        });
    }

    static Platform::HeadlessAdNetwork& Network() { return *Platform::AdNetwork::Headless(); }
    static Ads::AdsManager& Manager() { return *Ads::AdsManager::Instance(); }
    static Core::GameplayObject& Gameplay() { return *Core::GameManager::GetGameplayObject(); }

    // Long enough for a shown ad to finish and for the game-over work to run.
    void RunASecond() { run.host->RunSeconds(1.0); }

    Platform::Testing::TempFolder data;
    std::vector<Report> reports;
    AppRun run{data.Path(), FERNIX_ADS_TEST_CONTENT, &Ads::RegisterAdsTypes};
};

} // namespace Fernix::Testing
