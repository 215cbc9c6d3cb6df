#pragma once
// Vibration feedback as an outside service. The context holds one implementation: the headless
// one records what was played (the default, for tests and headless runs); desktops have no
// vibration motor, so their host puts in the silent one.

#include <memory>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

enum class HapticPattern {
    Pop,  // a short tap
    Peek, // a lighter tap
    Nope, // three quick taps: something went wrong
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

// "pop", "nope", "lightImpact"… (case ignored); std::invalid_argument for other names.
HapticPattern ParseHapticPattern(std::string_view name);
const char* HapticPatternName(HapticPattern pattern);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Initialize() = 0;
    virtual void PlayPattern(HapticPattern pattern) = 0;
};

class HeadlessHaptics final : public IHaptics {
public:
    void Initialize() override { ++m_initializeCount; }
    void PlayPattern(HapticPattern pattern) override { m_played.push_back(pattern); }

    int InitializeCount() const { return m_initializeCount; }
    const std::vector<HapticPattern>& Played() const { return m_played; }
    void ClearPlayed() { m_played.clear(); }

private:
    int m_initializeCount = 0;
    std::vector<HapticPattern> m_played;
};

class SilentHaptics final : public IHaptics {
public:
    void Initialize() override {}
    void PlayPattern(HapticPattern) override {}
};

class Haptics {
public:
    // The context's service; a HeadlessHaptics until a host sets another.
    static IHaptics& Current();
    static void Set(std::unique_ptr<IHaptics> haptics);
    // The recording service, or none when another is in use.
    static HeadlessHaptics* Headless() { return dynamic_cast<HeadlessHaptics*>(&Current()); }

    static void Initialize() { Current().Initialize(); }
    static void Play(HapticPattern pattern) { Current().PlayPattern(pattern); }
    static void Play(std::string_view patternName) { Play(ParseHapticPattern(patternName)); }
};

} // namespace Fernix::Platform
