#pragma once
// Each self-sizing level of a dialog sizes itself from its children's last sizes, so a part added to
// a dialog after it was laid out needs one rebuild per level, from the part outwards, to settle the
// whole panel.

namespace Fernix::Platform {
class Transform;
}

namespace Fernix::UI::Internal {

// Rebuilds the layout of `from` and of every rectangle above it, up to and with `root`.
void SettleLayout(Platform::Transform& from, const Platform::Transform& root);

} // namespace Fernix::UI::Internal
