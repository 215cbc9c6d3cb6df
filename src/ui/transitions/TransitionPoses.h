#pragma once
// Poses shared by the transitions that scale their target.

namespace Fernix::Platform {
class RectTransform;
}

namespace Fernix::UI::Internal {

// Scales the target to s on every axis and switches its object on; nothing without a target.
void ScaleTarget(Platform::RectTransform* target, float s);

} // namespace Fernix::UI::Internal
