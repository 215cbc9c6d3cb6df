#pragma once
// Every live graphic of every enabled canvas, back to front: canvases by sorting order, then
// each canvas's objects depth first, parents before children, later siblings on top. A nested
// canvas that overrides the sorting draws as a canvas of its own.

#include "platform/math/Matrix4x4.h"

#include <vector>

namespace Fernix::Platform {

class Canvas;
class Graphic;

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the canvas it sorts with
    int sortingOrder = 0;
    int depth = 0;          // draw position within that canvas
    Matrix4x4 localToWorld; // of the graphic's rectangle
};

// Brings the canvases' rectangles up to date first.
std::vector<DrawnGraphic> GraphicsInDrawOrder();

} // namespace Fernix::Platform
