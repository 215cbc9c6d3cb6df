#pragma once
// The persistent behaviour that runs the actions other threads hand to the main thread, once per frame.

#include "platform/scene/Behaviour.h"

namespace Fernix::Core {

class ThreadDispatcher final : public Platform::Behaviour {
    FERNIX_REFLECTED(ThreadDispatcher)
public:
    static void Describe(Platform::TypeBuilder<ThreadDispatcher>& t);

protected:
    void Update() override;
};

} // namespace Fernix::Core
