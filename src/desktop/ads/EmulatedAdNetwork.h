#pragma once
// The desktop's ad network: no ad is fetched, each is played on screen by the host. Placements are
// ready a moment after the network is initialised. A full-screen ad runs for a set time on the real
// clock and then finishes by itself; the player may close it early with its ✕, a rewarded ad at
// any time, an interstitial once its wait is over, and an ad closed early is skipped. A placement
// whose id names a reward ("reward" in any case, as in "Android_rewardedVideo") plays as a
// rewarded ad, any other as an interstitial. Main thread only: the host updates the network at
// every frame start, and that is where the listeners hear from it.

#include "platform/ads/AdNetwork.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Fernix::Desktop {

enum class AdKind { Interstitial, Rewarded };

// Real seconds.
struct AdTimings {
    double readySeconds = 0.5;            // from initialising until the placements are ready
    double adSeconds = 5.0;               // a full-screen ad's length
    double interstitialWaitSeconds = 2.0; // before an interstitial may be closed
};

// The full-screen ad on screen, as it is now.
struct ShownAd {
    std::string placementId;
    AdKind kind = AdKind::Interstitial;
    double elapsedSeconds = 0.0;
    double lengthSeconds = 0.0;
    double closableAfterSeconds = 0.0;

    bool Closable() const { return elapsedSeconds >= closableAfterSeconds; }
    double RemainingSeconds() const;
    double SecondsUntilClosable() const;
};

struct ShownBanner {
    std::string placementId;
    Platform::BannerPosition position = Platform::BannerPosition::BottomCenter;
};

class EmulatedAdNetwork final : public Platform::IAdNetwork {
public:
    // Throws std::invalid_argument for a time that is negative or not finite, or an interstitial
    // wait longer than the ad.
    explicit EmulatedAdNetwork(AdTimings timings = {});

    bool IsInitialized() const override { return m_initializedAt.has_value(); }
    void Initialize(const std::string& gameId, bool testMode) override;
    void SetBannerPosition(Platform::BannerPosition position) override { m_bannerPosition = position; }
    // The banner shows once its placement is ready.
    void ShowBanner(const std::string& placementId) override;
    void HideBanner() override { m_banner.reset(); }
    // Not while an ad is on screen: one plays at a time.
    bool IsReady(const std::string& placementId) const override;
    // Puts the ad on screen and notifies its start. An ad asked for before the placements are
    // ready, or while another is on screen, notifies an error and a failed finish instead.
    void Show(const std::string& placementId) override;
    void AddListener(std::weak_ptr<Platform::IAdNetworkListener> listener) override;

    // At every frame start: ends the ad whose time is up (finished), announces the placements the
    // game has named that became ready (again, after their ad), and delivers what happened since
    // the last update to the listeners.
    void Update();
    // The player's ✕: ends the ad on screen as skipped, when it may be closed; returns whether it did.
    bool Close();

    std::optional<ShownAd> Showing() const;
    std::optional<ShownBanner> Banner() const;
    bool TestMode() const { return m_testMode; }
    const std::string& GameId() const { return m_gameId; }

    static AdKind KindOf(const std::string& placementId);

private:
    using Notification = std::function<void(Platform::IAdNetworkListener&)>;
    struct OnScreen {
        std::string placementId;
        AdKind kind;
        double startedAt;
    };

    // Past the wait after initialising; a placement is ready when, besides, no ad is on screen.
    bool Loaded() const;
    void Fail(const std::string& placementId, const std::string& message);
    void Finish(Platform::AdShowResult result);
    void AnnounceReadyPlacements();
    void Deliver();

    AdTimings m_timings;
    std::optional<double> m_initializedAt;
    std::string m_gameId;
    bool m_testMode = false;
    Platform::BannerPosition m_bannerPosition = Platform::BannerPosition::BottomCenter;
    std::optional<std::string> m_banner;
    std::optional<OnScreen> m_onScreen;
    // Every placement the game has named, and those it has heard are ready.
    mutable std::set<std::string> m_named;
    std::set<std::string> m_announced;
    std::vector<std::weak_ptr<Platform::IAdNetworkListener>> m_listeners;
    std::vector<Notification> m_pending;
};

} // namespace Fernix::Desktop
