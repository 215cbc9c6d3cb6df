#pragma once
// Keeps a waypoint graph peopled: asks the path on the same object for a walker every `interval`
// seconds of game time while fewer than `maxFollowers` walk it, the first soon after start.

#include "platform/scene/Behaviour.h"

namespace Skatepark {

class AIPathSpawner : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(AIPathSpawner)
public:
    float firstSpawn = 0.2f;
    float interval = 3.0f;
    int maxFollowers = 4;

    static void Describe(Fernix::Platform::TypeBuilder<AIPathSpawner>& t);

protected:
    void Start() override;
    void Update() override;

private:
    int Walking() const;

    float m_untilNext = 0.0f;
};

} // namespace Skatepark
