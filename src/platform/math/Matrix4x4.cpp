/*
 * Builds and applies 4x4 transforms. Element access goes through the checked Index, while the glm
 * conversions and the matrix-vector product read the sixteen floats directly and so depend on the
 * column-major layout. TRS is the base for Translate and LookAt, and takes its axes from Rotate.
 * Determinant and Inverse are handed to glm, and the point and vector products all come down to
 * the Vector4 operator.
 */
#include "platform/math/Matrix4x4.h"

#include "platform/math/Mathf.h"

#include <fmt/format.h>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

// A plain copy is enough because glm also stores its columns one after another; no transposing is
// needed.
glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 result;
    std::memcpy(&result[0][0], m.Data(), sizeof(float) * 16);
    return result;
}

Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 result;
    std::memcpy(result.Data(), &m[0][0], sizeof(float) * 16);
    return result;
}

void CheckIndex(int index) {
    if (index < 0 || index > 3) throw std::out_of_range(fmt::format("Invalid matrix index {} (0..3)", index));
}

} // namespace

// Each index is checked on its own, since a bad pair such as (5, 0) would otherwise land on the
// valid slot 5, which is (1, 1).
int Matrix4x4::Index(int row, int col) {
    CheckIndex(row);
    CheckIndex(col);
    return row + col * 4;
}

Vector4 Matrix4x4::GetColumn(int index) const {
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    Matrix4x4& m = *this;
    m(0, index) = column.x, m(1, index) = column.y, m(2, index) = column.z, m(3, index) = column.w;
}

// Columns 2 and 1 are where the matrix sends +Z and +Y, so they serve as the forward and up
// directions.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation(GetColumn(2), GetColumn(1));
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Only a determinant of exactly zero counts as not invertible; this keeps glm from dividing by
    // it.
    if (Determinant() == 0.0f) return zero;
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::Transpose() const {
    // The constructor takes columns, so passing the rows swaps the two.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

// The w of 1 lets column 3 add the translation. Dividing by the resulting w matters for
// projections, where w varies with depth.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1.0f};
    return Vector3{result.x, result.y, result.z} / result.w;
}

// Skips the divide, so it matches MultiplyPoint only when the bottom row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return MultiplyVector(point) + GetPosition();
}

// With w at 0, column 3 contributes nothing.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    const Vector4 result = *this * Vector4{vector.x, vector.y, vector.z, 0.0f};
    return {result.x, result.y, result.z};
}

// Gives translation * rotation * scale without the matrix products: scaling the rotation's columns
// is the same as scaling the point before turning it.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Matrix4x4 r = Rotate(rotation);
    return {r.GetColumn(0) * scale.x,
            r.GetColumn(1) * scale.y,
            r.GetColumn(2) * scale.z,
            {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) {
    return TRS(vector, Quaternion::identity, Vector3::one);
}

// Expects a unit quaternion. Each brace is a column, so the terms look transposed next to
// Quaternion's own vector product. For 90 degrees about Y, yy and wy are both 1, so column 2
// becomes (1, 0, 0) and +Z turns to +X.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {{1.0f - (yy + zz), xy + wz, xz - wy, 0.0f},
            {xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f},
            {xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector) {
    return {{vector.x, 0.0f, 0.0f, 0.0f},
            {0.0f, vector.y, 0.0f, 0.0f},
            {0.0f, 0.0f, vector.z, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m(0, 0) = 2.0f / (right - left);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 2) = -2.0f / (zFar - zNear);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

// The field of view is vertical; aspect only narrows x. The rest of the matrix must stay zero,
// including (3, 3), so that w becomes exactly -z. With near 1 and far 3, z = -1 gives -1 / 1 = -1
// and z = -3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m(0, 0) = cotangent / aspect;
    m(1, 1) = cotangent;
    m(2, 2) = (zFar + zNear) / depth;
    m(2, 3) = 2.0f * zNear * zFar / depth;
    m(3, 2) = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// Each column of the product is a applied to the same column of b.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col)
        result.SetColumn(col, a * b.GetColumn(col));
    return result;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    const float* c = m.Data();
    return {c[0] * v.x + c[4] * v.y + c[8] * v.z + c[12] * v.w,
            c[1] * v.x + c[5] * v.y + c[9] * v.z + c[13] * v.w,
            c[2] * v.x + c[6] * v.y + c[10] * v.z + c[14] * v.w,
            c[3] * v.x + c[7] * v.y + c[11] * v.z + c[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col)
        if (!(a.GetColumn(col) == b.GetColumn(col))) return false;
    return true;
}

} // namespace Fernix::Platform
