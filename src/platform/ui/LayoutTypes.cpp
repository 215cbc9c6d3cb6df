/*
 * Gives reflection the names of the alignment values and of the four margins.
 */
#include "platform/ui/LayoutTypes.h"

namespace Fernix::Platform {

// The values are listed by hand, so a new enumerator needs an entry here to have a name. Layout
// groups compute with the numeric order, which these names do not affect.
void Describe(TypeBuilder<TextAnchor>& t) {
    t.Name("TextAnchor");
    t.Value("UpperLeft", TextAnchor::UpperLeft).Value("UpperCenter", TextAnchor::UpperCenter);
    t.Value("UpperRight", TextAnchor::UpperRight).Value("MiddleLeft", TextAnchor::MiddleLeft);
    t.Value("MiddleCenter", TextAnchor::MiddleCenter).Value("MiddleRight", TextAnchor::MiddleRight);
    t.Value("LowerLeft", TextAnchor::LowerLeft).Value("LowerCenter", TextAnchor::LowerCenter);
    t.Value("LowerRight", TextAnchor::LowerRight);
}

void Describe(TypeBuilder<RectOffset>& t) {
    t.Name("RectOffset");
    t.Field("left", &RectOffset::left).Field("right", &RectOffset::right);
    t.Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
}

} // namespace Fernix::Platform
