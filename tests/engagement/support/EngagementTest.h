#pragma once
// The shipped game started one or more times over one data folder: a start without network to seed
// the save, then starts whose network date comes from a loopback server answering with the local
// moment the test picks. Each start quits the one before (so its save is on disk).

#include "../../platform/files/TempFolder.h"
#include "../../platform/http/LoopbackServer.h"
#include "../../skatepark/support/SkateparkRun.h"

#include "core/timekeeping/TimeManager.h"
#include "engagement/PlayerInteractionApplicationSettings.h"
#include "engagement/PlayerInteractionManager.h"
#include "localization/LocalizationKey.h"
#include "platform/content/Resources.h"
#include "platform/datetime/DateTime.h"
#include "platform/ui/Button.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engagement::Testing {

using Fernix::Platform::DateTime;
using Fernix::PlayerInteraction::PlayerInteractionApplicationSettings;
using Fernix::PlayerInteraction::PlayerInteractionData;
using Fernix::PlayerInteraction::PlayerInteractionManager;

// A local wall-clock moment.
inline DateTime Local(int year, int month, int day, int hour, int minute) {
    return DateTime(year, month, day, hour, minute, 0, 0, Fernix::Platform::DateTimeKind::Local);
}

// The HTTP date of a local moment.
inline std::string HttpDate(DateTime local) {
    const DateTime utc = local.ToUniversalTime();
    const std::time_t seconds = (utc.Ticks() - DateTime::UnixEpochTicks) / Fernix::Platform::TimeSpan::TicksPerSecond;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

inline std::string Localized(const char* key) {
    return Fernix::Localization::LocalizationKey(key).ToString();
}

// Presses an option's button as a click would.
inline void Press(const Fernix::UI::UIButtonWidget& option) {
    Fernix::Platform::Button* button = option.GetButton();
    ASSERT_NE(button, nullptr);
    button->Press();
}

class EngagementTest : public ::testing::Test {
protected:
    EngagementTest() {
        server.Server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(servedLock);
            response.set_header("Date", served);
            response.set_content("front page", "text/html");
        });
        server.Start();
    }
    ~EngagementTest() override {
        while (!runs.empty()) runs.pop_back();
    }

    using Prepare = std::function<void()>;

    // A start without network, the record changed, and a quit that writes it.
    void Seed(const std::function<void(PlayerInteractionData&)>& change, const Prepare& prepare = {}) {
        StartOffline(prepare);
        change(Record());
        run().host->Quit();
    }
    // A start that gets no network date.
    Skatepark::Testing::SkateparkRun& StartOffline(const Prepare& prepare = {}) {
        QuitLast();
        runs.push_back(std::make_unique<Skatepark::Testing::SkateparkRun>(data.Path(), [prepare] {
            if (prepare) prepare();
        }));
        return run();
    }
    // A start whose network date is `localNow`; runs until the date has arrived.
    Skatepark::Testing::SkateparkRun& StartAt(DateTime localNow, const Prepare& prepare = {}) {
        {
            const std::lock_guard lock(servedLock);
            served = HttpDate(localNow);
        }
        QuitLast();
        const std::string url = server.Url("/");
        runs.push_back(std::make_unique<Skatepark::Testing::SkateparkRun>(data.Path(), [prepare, url] {
            Fernix::Platform::Device::Settings().reachability =
                Fernix::Platform::InternetReachability::ReachableViaLocalAreaNetwork;
            Fernix::Platform::Resources::Load<Fernix::Timekeeping::TimeManager>("components/TimeManager")
                ->requestUri = url;
            if (prepare) prepare();
        }));
        EXPECT_TRUE(run().RunUntil(&Fernix::Timekeeping::TimeManager::ValidTime, 10.0)) << "no network date";
        return run();
    }

    Skatepark::Testing::SkateparkRun& run() { return *runs.back(); }
    static PlayerInteractionManager& Manager() { return *PlayerInteractionManager::Instance(); }
    static PlayerInteractionData& Record() { return *Manager().Data(); }
    // The shipped assets as this run loaded them, to change in a Prepare.
    static PlayerInteractionManager& ManagerAsset() {
        return *Fernix::Platform::Resources::Load<PlayerInteractionManager>("engagement/PlayerInteractionManager");
    }
    static PlayerInteractionApplicationSettings& SettingsAsset() { return *PlayerInteractionApplicationSettings::settings(); }

    // The open dialog whose text is the localized key's, or none.
    static Fernix::UI::UIModalWidget* OpenDialogWithText(const char* key) {
        for (const auto& dialog : Fernix::UI::UIModalWidget::GetActiveModals())
            if (dialog && dialog->text == Localized(key)) return dialog.Get();
        return nullptr;
    }

    Fernix::Platform::Testing::TempFolder data;
    Fernix::Platform::Testing::LoopbackServer server;
    std::mutex servedLock;
    std::string served;
    std::vector<std::unique_ptr<Skatepark::Testing::SkateparkRun>> runs;

private:
    void QuitLast() {
        if (!runs.empty() && !run().host->HasQuit()) run().host->Quit();
    }
};

} // namespace Engagement::Testing
