#pragma once
// Small value types shared by the UI components.

#include "platform/reflection/TypeOf.h"

namespace Fernix::Platform {

// Where children sit inside a layout group: rows top, middle, bottom; columns left, centre, right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
void Describe(TypeBuilder<TextAnchor>& t);

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};
void Describe(TypeBuilder<RectOffset>& t);

} // namespace Fernix::Platform
