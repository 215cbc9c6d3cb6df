#pragma once
// What hears the sources: the first enabled listener's position is where 3D sources are
// attenuated from. Its volume and pause are class-wide and apply to every source.

#include "platform/scene/Behaviour.h"

namespace Fernix::Platform {

class AudioListener final : public Behaviour {
    FERNIX_REFLECTED(AudioListener)
public:
    ~AudioListener() override;

    // 0 to 1; a multiplier on everything heard.
    static float Volume();
    static void SetVolume(float volume);
    // While paused, no play position moves and nothing is heard.
    static bool IsPaused();
    static void SetPaused(bool paused);

    static void Describe(TypeBuilder<AudioListener>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fernix::Platform
