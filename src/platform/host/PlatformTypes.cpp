/*
 * Registers the engine's types by touching them: TypeOf is called for its effect and its result is
 * dropped. The core object types come first, then each subsystem adds its own through one
 * function.
 */
#include "platform/host/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/objects/Asset.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiTypes.h"

namespace Fernix::Platform {

void RegisterPlatformTypes() {
    TypeOf<Asset>();
    TypeOf<GameObject>();
    TypeOf<Transform>();
    TypeOf<Behaviour>();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterUiTypes();
}

} // namespace Fernix::Platform
