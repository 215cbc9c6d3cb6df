/*
 * Walks up the transform parents, rebuilding inner rectangles before outer ones.
 */
#include "ui/layout/SettleLayout.h"

#include "platform/scene/Transform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Fernix::UI::Internal {

void SettleLayout(Platform::Transform& from, const Platform::Transform& root) {
    for (Platform::Transform* level = &from; level; level = level->Parent()) {
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(level))
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        // If root is not an ancestor of from, the walk ends at the topmost transform.
        if (level == &root) break;
    }
}

} // namespace Fernix::UI::Internal
