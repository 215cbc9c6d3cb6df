#pragma once
// The ad network as an outside service. The context holds one implementation: the headless one,
// scripted by tests and headless runs, until a host sets another. Every listener notification
// arrives on the main thread, whatever thread the network works on.

#include <memory>
#include <string>

namespace Fernix::Platform {

// The values the network reports; the numbers are the network's own.
enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };

enum class BannerPosition { BottomCenter, TopCenter };

class IAdNetworkListener {
public:
    virtual ~IAdNetworkListener() = default;
    virtual void OnAdReady(const std::string& placementId) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStart(const std::string& placementId) = 0;
    virtual void OnAdFinish(const std::string& placementId, AdShowResult result) = 0;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    // Hides the banner without destroying it; the next show brings it back.
    virtual void HideBanner() = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
    // The network holds listeners weakly: a listener that is gone is skipped.
    virtual void AddListener(std::weak_ptr<IAdNetworkListener> listener) = 0;
};

class HeadlessAdNetwork;

class AdNetwork {
public:
    // The context's service; a HeadlessAdNetwork until a host sets another.
    static IAdNetwork& Current();
    static void Set(std::unique_ptr<IAdNetwork> network);
    // The scriptable service, or none when another is in use.
    static HeadlessAdNetwork* Headless();
};

} // namespace Fernix::Platform
