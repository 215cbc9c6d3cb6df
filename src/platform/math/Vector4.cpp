#include "platform/math/Vector4.h"

#include "platform/math/VectorAlgorithms.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace Fernix::Platform {

namespace Algorithms = VectorAlgorithms;

float Vector4::Magnitude() const {
    return Algorithms::Magnitude(*this);
}
Vector4 Vector4::Normalized() const {
    return Algorithms::Normalized(*this);
}
std::string Vector4::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return Algorithms::Lerp(a, b, t);
}
Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return Algorithms::LerpUnclamped(a, b, t);
}
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return Algorithms::MoveTowards(current, target, maxDistanceDelta);
}
Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    // Works per component, so the result may equal neither input. std::min returns its first
    // argument when the comparison is false: a NaN in a stays, while one in b is ignored.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    // Streamed text has the fixed two decimals of ToString, whatever precision the stream is set
    // to.
    return out << v.ToString();
}

} // namespace Fernix::Platform
