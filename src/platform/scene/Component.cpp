/*
 * Passes a component's tag, transform and destruction calls on to the scene object that owns it,
 * so they need a component that is already attached.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Fernix::Platform {

void Component::Describe(TypeBuilder<Component>& t) { t.Name("Component").Base<Object>(); }

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }
const std::string& Component::Tag() const { return m_gameObject->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

void Component::DestroyNow() { m_gameObject->RemoveComponent(this); }

} // namespace Fernix::Platform
