#pragma once
// The default preview model of an unlockable: a unit cube, like the engine's cube primitive.

#include <string>

namespace Fernix::Platform {
class GameObject;
class Transform;
} // namespace Fernix::Platform

namespace Fernix::Unlockables {

// A new cube named `name` at the origin of parent (or of the scene, without one).
Platform::GameObject* CreateCubeDisplay(const std::string& name, Platform::Transform* parent);

} // namespace Fernix::Unlockables
