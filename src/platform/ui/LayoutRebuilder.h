#pragma once
// Layout rebuilds. Marking a rectangle dirty queues the top of its chain of layout groups, which
// the canvas update rebuilds once per frame (or Canvas::ForceUpdateCanvases at once).

namespace Fernix::Platform {

class RectTransform;

class LayoutRebuilder {
public:
    // Rebuilds the layout under `root` now: sizes bottom up, then placement top down, per axis.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void MarkLayoutForRebuild(RectTransform& rect);
};

} // namespace Fernix::Platform
