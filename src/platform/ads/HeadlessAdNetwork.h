#pragma once
// The ad network of tests and headless runs: no ads are drawn, readiness and the show result are
// scripted per placement, and what the game asked for is recorded. By default every placement is
// ready and a shown ad finishes after a short time on the game clock. Notifications go through the
// main-thread queue, so they arrive on the main thread at the earliest in the next frame.

#include "platform/ads/AdNetwork.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Fernix::Platform {

class MainThreadDispatcher;

class HeadlessAdNetwork final : public IAdNetwork {
public:
    static constexpr double kDefaultShowSeconds = 0.5;

    // Main thread: takes the context's main-thread queue.
    HeadlessAdNetwork();

    bool IsInitialized() const override;
    void Initialize(const std::string& gameId, bool testMode) override;
    void SetBannerPosition(BannerPosition position) override;
    void ShowBanner(const std::string& placementId) override;
    void HideBanner() override;
    bool IsReady(const std::string& placementId) const override;
    // A ready placement notifies start now and finish after the show time; one that is not ready
    // notifies an error and a failed finish.
    void Show(const std::string& placementId) override;
    void AddListener(std::weak_ptr<IAdNetworkListener> listener) override;

    // Scripting. Becoming ready notifies the listeners.
    void SetReady(const std::string& placementId, bool ready);
    void SetResult(const std::string& placementId, AdShowResult result);
    // Game seconds from show to finish; negative or not finite raises std::invalid_argument.
    void SetShowSeconds(double seconds);

    // What the game asked for.
    std::string GameId() const;
    bool TestMode() const;
    int InitializeCount() const;
    BannerPosition GetBannerPosition() const;
    // The placement of the visible banner; empty while none shows.
    std::string VisibleBanner() const;
    std::vector<std::string> ShownAds() const;

private:
    using Notification = std::function<void(IAdNetworkListener&)>;
    struct Placement {
        bool ready = true;
        AdShowResult result = AdShowResult::Finished;
    };
    struct Listeners {
        std::mutex mutex;
        std::vector<std::weak_ptr<IAdNetworkListener>> all;
    };

    void Notify(double delaySeconds, Notification notification) const;
    static void DeliverWhenDue(std::weak_ptr<Listeners> listeners, std::weak_ptr<MainThreadDispatcher> queue,
                               double dueGameTime, Notification notification);
    Placement PlacementOf(const std::string& placementId) const;

    std::weak_ptr<MainThreadDispatcher> m_queue;
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    mutable std::mutex m_mutex;
    std::map<std::string, Placement> m_placements;
    double m_showSeconds = kDefaultShowSeconds;
    bool m_initialized = false;
    int m_initializeCount = 0;
    std::string m_gameId;
    bool m_testMode = false;
    BannerPosition m_bannerPosition = BannerPosition::BottomCenter;
    std::string m_visibleBanner;
    std::vector<std::string> m_shownAds;
};

} // namespace Fernix::Platform
