#pragma once
// A 4x4 matrix stored column-major, as OpenGL expects; (row, col) indexing like the engine.
// Points are column vectors: (A * B) * p applies B first.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"

namespace Fernix::Platform {

class Matrix4x4 {
public:
    // All zeros, like the engine's default.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m_values{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                   column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static const Matrix4x4 zero, identity;

    // row and col in 0..3; anything else throws std::out_of_range.
    float operator()(int row, int col) const { return m_values[Index(row, col)]; }
    float& operator()(int row, int col) { return m_values[Index(row, col)]; }
    // Sixteen floats, column by column.
    const float* Data() const { return m_values; }
    float* Data() { return m_values; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    Vector3 GetPosition() const { return GetColumn(3); }
    // The rotation part of a TRS matrix.
    Quaternion Rotation() const;

    // The zero matrix when not invertible.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    // With the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine only: faster, for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 vector);
    // OpenGL clip space (depth -1..1), camera looking down -Z, as the engine's own helpers.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    // The object-to-world matrix of an object at from looking at to (not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    // Column by column with Vector4's approximate equality.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);

private:
    static int Index(int row, int col);

    float m_values[16] = {};
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

} // namespace Fernix::Platform
