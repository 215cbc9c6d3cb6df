/*
 * Tracks at most one full-screen ad and one banner against the real-time clock and turns changes
 * into queued notifications. Show, Close and Update change m_onScreen and append closures to
 * m_pending; listeners hear of them only when Update reaches Deliver. Nothing is ready until
 * Initialize has stamped m_initializedAt and readySeconds have passed. Ids enter m_named through
 * ShowBanner, IsReady or Show, and Update announces each of them once until its ad finishes.
 */
#include "desktop/ads/EmulatedAdNetwork.h"

#include "platform/loop/Time.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Fernix::Desktop {

namespace {

using Platform::AdShowResult;
using Platform::IAdNetworkListener;

double Now() {
    return Platform::Time::RealtimeSinceStartup();
}

void RequireSeconds(double seconds, const char* what) {
    // NaN compares false with everything, so the sign test alone would let it through. Zero is
    // accepted.
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument(std::string("An emulated ad's ") + what +
                                    " must be a finite number of seconds, not negative");
}

} // namespace

double ShownAd::RemainingSeconds() const {
    return std::max(0.0, lengthSeconds - elapsedSeconds);
}

double ShownAd::SecondsUntilClosable() const {
    return std::max(0.0, closableAfterSeconds - elapsedSeconds);
}

EmulatedAdNetwork::EmulatedAdNetwork(AdTimings timings) : m_timings(timings) {
    RequireSeconds(timings.readySeconds, "time to get ready");
    RequireSeconds(timings.adSeconds, "length");
    RequireSeconds(timings.interstitialWaitSeconds, "wait before closing");
    // Equal values pass: a wait of 5 s in a 5 s ad only means it cannot be skipped before its end.
    if (timings.interstitialWaitSeconds > timings.adSeconds)
        throw std::invalid_argument(
            "An emulated interstitial cannot wait longer before closing than it lasts");
}

AdKind EmulatedAdNetwork::KindOf(const std::string& placementId) {
    std::string lower = placementId;
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("reward") != std::string::npos ? AdKind::Rewarded : AdKind::Interstitial;
}

void EmulatedAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    m_gameId = gameId;
    m_testMode = testMode;
    // A repeated call replaces the id and the test mode but keeps the first stamp, so ready
    // placements do not start waiting again.
    if (!m_initializedAt) m_initializedAt = Now();
}

bool EmulatedAdNetwork::Loaded() const {
    return m_initializedAt && Now() >= *m_initializedAt + m_timings.readySeconds;
}

void EmulatedAdNetwork::ShowBanner(const std::string& placementId) {
    m_named.insert(placementId);
    m_banner = placementId;
}

bool EmulatedAdNetwork::IsReady(const std::string& placementId) const {
    // Even a query names the placement, hence the mutable set: a game that only polls still gets
    // OnAdReady from a later Update.
    m_named.insert(placementId);
    return Loaded() && !m_onScreen;
}

void EmulatedAdNetwork::Show(const std::string& placementId) {
    m_named.insert(placementId);
    // A refused request leaves the running ad and its clock untouched.
    if (m_onScreen || !Loaded()) {
        Fail(placementId, m_onScreen ? "An ad is already on screen: " + m_onScreen->placementId
                                     : "Placement " + placementId + " is not ready");
        return;
    }
    m_onScreen = OnScreen{placementId, KindOf(placementId), Now()};
    // The id is captured by value because the closure runs in a later Deliver, when the caller's
    // string may be gone.
    m_pending.push_back([placementId](IAdNetworkListener& l) { l.OnAdStart(placementId); });
}

void EmulatedAdNetwork::Fail(const std::string& placementId, const std::string& message) {
    // Listeners get the error before the failed finish, as Deliver keeps the queue's order.
    m_pending.push_back([message](IAdNetworkListener& l) { l.OnAdError(message); });
    m_pending.push_back(
        [placementId](IAdNetworkListener& l) { l.OnAdFinish(placementId, AdShowResult::Failed); });
}

void EmulatedAdNetwork::AddListener(std::weak_ptr<IAdNetworkListener> listener) {
    m_listeners.push_back(std::move(listener));
}

std::optional<ShownAd> EmulatedAdNetwork::Showing() const {
    if (!m_onScreen) return std::nullopt;
    const bool rewarded = m_onScreen->kind == AdKind::Rewarded;
    // With the default timings an interstitial 1.5 s in has 0.5 s until it is closable and 3.5 s
    // remaining. A rewarded ad's zero wait makes it closable from the start.
    return ShownAd{m_onScreen->placementId, m_onScreen->kind, Now() - m_onScreen->startedAt,
                   m_timings.adSeconds, rewarded ? 0.0 : m_timings.interstitialWaitSeconds};
}

std::optional<ShownBanner> EmulatedAdNetwork::Banner() const {
    if (!m_banner || !Loaded()) return std::nullopt;
    return ShownBanner{*m_banner, m_bannerPosition};
}

// The placement loads its next ad at once, so it is announced as ready again.
void EmulatedAdNetwork::Finish(AdShowResult result) {
    // Copied because the reset below destroys the original. An ad must be on screen here; Close
    // and Update both check that through Showing.
    const std::string placementId = m_onScreen->placementId;
    m_pending.push_back([placementId, result](IAdNetworkListener& l) { l.OnAdFinish(placementId, result); });
    // Forgetting the announcement lets AnnounceReadyPlacements insert the id again and queue a new
    // OnAdReady.
    m_announced.erase(placementId);
    m_onScreen.reset();
}

bool EmulatedAdNetwork::Close() {
    const std::optional<ShownAd> shown = Showing();
    if (!shown || !shown->Closable()) return false;
    // Closed 3 s into a 5 s ad, 2 s remain and it is skipped. Closed after its time ran out but
    // before Update noticed, it still counts as finished.
    Finish(shown->RemainingSeconds() > 0 ? AdShowResult::Skipped : AdShowResult::Finished);
    return true;
}

void EmulatedAdNetwork::Update() {
    // Ending the ad first clears m_onScreen, so the same update can announce the placement again,
    // with OnAdFinish queued ahead of OnAdReady.
    if (const std::optional<ShownAd> shown = Showing(); shown && shown->RemainingSeconds() <= 0)
        Finish(AdShowResult::Finished);
    AnnounceReadyPlacements();
    Deliver();
}

void EmulatedAdNetwork::AnnounceReadyPlacements() {
    if (!Loaded() || m_onScreen) return;
    // insert reports true only for an id not yet announced, which keeps each update from repeating
    // the news.
    for (const std::string& placementId : m_named)
        if (m_announced.insert(placementId).second)
            m_pending.push_back([placementId](IAdNetworkListener& l) { l.OnAdReady(placementId); });
}

// A listener may show another ad from its callback: what that queues waits for the next update.
void EmulatedAdNetwork::Deliver() {
    // The queue is emptied before any callback runs, so callbacks can append to m_pending without
    // disturbing this loop.
    const std::vector<Notification> due = std::exchange(m_pending, {});
    std::erase_if(m_listeners, [](const auto& weak) { return weak.expired(); });
    // Iterating a copy lets a callback call AddListener without invalidating the loop. Each
    // pointer is locked again per notification, since a listener may die during an earlier
    // callback.
    const std::vector<std::weak_ptr<IAdNetworkListener>> listeners = m_listeners;
    for (const Notification& notification : due)
        for (const auto& weak : listeners)
            if (const auto listener = weak.lock()) notification(*listener);
}

} // namespace Fernix::Desktop
