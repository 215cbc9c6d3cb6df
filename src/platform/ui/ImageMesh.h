#pragma once
// Geometry of images: plain quads, nine slices and fills. Internal to Image and RawImage.

#include "platform/ui/Image.h"

namespace Fernix::Platform::ImageMesh {

// The part of `rect` a picture of `size` takes when it keeps its aspect, around `pivot`.
Rect PreserveAspect(Rect rect, Vector2 size, Vector2 pivot);

// `border` in rectangle units (left, bottom, right, top), `uvBorder` the same in texture
// coordinates; borders that do not fit the rectangle shrink in proportion.
void AddSliced(UiMesh& mesh, Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter,
               Color color);

void AddFilled(UiMesh& mesh, Rect rect, Rect uv, Image::FillMethod method, int origin, float amount,
               bool clockwise, Color color);

} // namespace Fernix::Platform::ImageMesh
