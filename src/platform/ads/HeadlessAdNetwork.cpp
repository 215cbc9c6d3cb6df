/*
 * Simulates an ad network from scripted placements and records the game's requests. Calls change
 * or copy state under m_mutex, then hand their notifications to Notify, which queues them on the
 * main-thread dispatcher. DeliverWhenDue puts a notification back in the queue until its game time
 * has come, then calls the listeners that are still alive. The listener list has its own mutex and
 * shared owner, so queued work can refer to it without holding on to the network itself.
 */
#include "platform/ads/HeadlessAdNetwork.h"

#include "platform/loop/Time.h"
#include "platform/threading/MainThreadDispatcher.h"

#include <cmath>
#include <stdexcept>

namespace Fernix::Platform {

// Held weakly, so the network does not keep the queue alive; once the queue is gone, notifications
// are dropped.
HeadlessAdNetwork::HeadlessAdNetwork() : m_queue(MainThreadDispatcher::Current()) {}

bool HeadlessAdNetwork::IsInitialized() const {
    std::lock_guard lock(m_mutex);
    return m_initialized;
}

void HeadlessAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    std::lock_guard lock(m_mutex);
    m_initialized = true;
    ++m_initializeCount;
    m_gameId = gameId;
    m_testMode = testMode;
}

void HeadlessAdNetwork::SetBannerPosition(BannerPosition position) {
    std::lock_guard lock(m_mutex);
    m_bannerPosition = position;
}

void HeadlessAdNetwork::ShowBanner(const std::string& placementId) {
    std::lock_guard lock(m_mutex);
    m_visibleBanner = placementId;
    m_shownAds.push_back(placementId);
}

void HeadlessAdNetwork::HideBanner() {
    std::lock_guard lock(m_mutex);
    m_visibleBanner.clear();
}

bool HeadlessAdNetwork::IsReady(const std::string& placementId) const {
    return PlacementOf(placementId).ready;
}

void HeadlessAdNetwork::Show(const std::string& placementId) {
    // A copy taken before the lock below, because PlacementOf locks the same non-recursive mutex.
    // The result is thereby fixed at the time of the show: a later SetResult affects only later
    // shows.
    const Placement placement = PlacementOf(placementId);
    double showSeconds = 0;
    {
        std::lock_guard lock(m_mutex);
        // Recorded even when the placement turns out not to be ready, since this is a list of
        // requests.
        m_shownAds.push_back(placementId);
        showSeconds = m_showSeconds;
    }
    if (!placement.ready) {
        Notify(0, [placementId](IAdNetworkListener& l) {
            l.OnAdError("Placement " + placementId + " is not ready");
        });
        Notify(0, [placementId](IAdNetworkListener& l) { l.OnAdFinish(placementId, AdShowResult::Failed); });
        return;
    }
    Notify(0, [placementId](IAdNetworkListener& l) { l.OnAdStart(placementId); });
    Notify(showSeconds, [placementId, result = placement.result](IAdNetworkListener& l) {
        l.OnAdFinish(placementId, result);
    });
}

void HeadlessAdNetwork::AddListener(std::weak_ptr<IAdNetworkListener> listener) {
    std::lock_guard lock(m_listeners->mutex);
    m_listeners->all.push_back(std::move(listener));
}

void HeadlessAdNetwork::SetReady(const std::string& placementId, bool ready) {
    {
        std::lock_guard lock(m_mutex);
        // A placement not scripted before is created here with its defaults, so setting readiness
        // alone leaves the result at Finished.
        m_placements[placementId].ready = ready;
    }
    // Sent after the lock is released, and on each call with true, even if the placement was ready
    // already.
    if (ready) Notify(0, [placementId](IAdNetworkListener& l) { l.OnAdReady(placementId); });
}

void HeadlessAdNetwork::SetResult(const std::string& placementId, AdShowResult result) {
    std::lock_guard lock(m_mutex);
    m_placements[placementId].result = result;
}

void HeadlessAdNetwork::SetShowSeconds(double seconds) {
    // NaN would pass the negative test alone, and an infinite delay would put the finish back in
    // the queue without end.
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument("An ad's show time must be a finite number of seconds, not negative");
    std::lock_guard lock(m_mutex);
    m_showSeconds = seconds;
}

std::string HeadlessAdNetwork::GameId() const {
    std::lock_guard lock(m_mutex);
    return m_gameId;
}

bool HeadlessAdNetwork::TestMode() const {
    std::lock_guard lock(m_mutex);
    return m_testMode;
}

int HeadlessAdNetwork::InitializeCount() const {
    std::lock_guard lock(m_mutex);
    return m_initializeCount;
}

BannerPosition HeadlessAdNetwork::GetBannerPosition() const {
    std::lock_guard lock(m_mutex);
    return m_bannerPosition;
}

std::string HeadlessAdNetwork::VisibleBanner() const {
    std::lock_guard lock(m_mutex);
    return m_visibleBanner;
}

std::vector<std::string> HeadlessAdNetwork::ShownAds() const {
    std::lock_guard lock(m_mutex);
    return m_shownAds;
}

HeadlessAdNetwork::Placement HeadlessAdNetwork::PlacementOf(const std::string& placementId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_placements.find(placementId);
    // An unknown placement gets the defaults, ready and Finished, without being added to the map.
    return found == m_placements.end() ? Placement{} : found->second;
}

// Any thread: the due time is taken on the main thread, where the game clock runs.
void HeadlessAdNetwork::Notify(double delaySeconds, Notification notification) const {
    const std::shared_ptr<MainThreadDispatcher> queue = m_queue.lock();
    if (!queue) return;
    // The job holds weak pointers only, so it prolongs the life of neither the listener list nor
    // the queue.
    queue->Enqueue([listeners = std::weak_ptr<Listeners>(m_listeners), queue = m_queue, delaySeconds,
                    notification = std::move(notification)] {
        // If this runs at game time 10.0 with a delay of 0.5, the due time is 10.5: drains at 10.2
        // and 10.4 requeue the job, and the first at 10.5 or later delivers it.
        DeliverWhenDue(listeners, queue, Time::GameTime() + delaySeconds, notification);
    });
}

// Main thread: waits a drain per frame until the game clock reaches the due time.
void HeadlessAdNetwork::DeliverWhenDue(std::weak_ptr<Listeners> listeners,
                                       std::weak_ptr<MainThreadDispatcher> queue, double dueGameTime,
                                       Notification notification) {
    if (Time::GameTime() < dueGameTime) {
        if (const auto dispatcher = queue.lock())
            dispatcher->Enqueue([listeners, queue, dueGameTime, notification] {
                DeliverWhenDue(listeners, queue, dueGameTime, notification);
            });
        return;
    }
    // The list dies with the network, so a notification still waiting then is dropped.
    const std::shared_ptr<Listeners> owner = listeners.lock();
    if (!owner) return;
    std::vector<std::weak_ptr<IAdNetworkListener>> all;
    {
        std::lock_guard lock(owner->mutex);
        // Copied so that listeners run without the mutex held: one may call AddListener from its
        // callback without a deadlock, and the newcomer first hears the next notification.
        all = owner->all;
    }
    for (const auto& weak : all)
        if (const auto listener = weak.lock()) notification(*listener);
}

} // namespace Fernix::Platform
