/*
 * Implements the out-of-line part of the 2D vector. Length, interpolation and reflection go to
 * templates or overloads shared through VectorAlgorithms, while component-wise and signed-angle
 * work is done here.
 */
#include "platform/math/Vector2.h"

#include "platform/math/VectorAlgorithms.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace Fernix::Platform {

namespace Algorithms = VectorAlgorithms;

float Vector2::Magnitude() const {
    return Algorithms::Magnitude(*this);
}
Vector2 Vector2::Normalized() const {
    return Algorithms::Normalized(*this);
}
std::string Vector2::ToString() const {
    // Two decimals lose detail: 1.001 and 1.004 both print as 1.00, so equal text does not mean
    // equal vectors.
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return Algorithms::Lerp(a, b, t);
}
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return Algorithms::LerpUnclamped(a, b, t);
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return Algorithms::MoveTowards(current, target, maxDistanceDelta);
}
Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    return Algorithms::Reflect(inDirection, inNormal);
}
float Vector2::Angle(Vector2 from, Vector2 to) {
    return Algorithms::Angle(from, to);
}
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the z component of the 3D cross product: from (1, 0) to (0, 1) it is 1,
    // giving +90; swapping the arguments gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Algorithms::ClampMagnitude(vector, maxLength);
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << v.ToString();
}

} // namespace Fernix::Platform
