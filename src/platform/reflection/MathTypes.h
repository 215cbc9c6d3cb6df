#pragma once
// Field descriptions of the math value types, so they can be authored in content and saved.

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/reflection/TypeOf.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<Vector2>& t);
void Describe(TypeBuilder<Vector3>& t);
void Describe(TypeBuilder<Vector4>& t);
void Describe(TypeBuilder<Quaternion>& t);
void Describe(TypeBuilder<Color>& t);
void Describe(TypeBuilder<Rect>& t);

} // namespace Fernix::Platform
