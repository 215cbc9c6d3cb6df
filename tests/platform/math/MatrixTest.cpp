/*
 * Checks the 4x4 matrix against results built another way: from quaternion and vector operations,
 * from products of simpler matrices, or from points whose image is known. The shared position,
 * rotation and uneven scale make a wrong order of operations visible. Vector comparisons use the
 * type's own ==, while angles and the determinant get explicit tolerances.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Fernix::Platform::Matrix4x4;
using Fernix::Platform::Quaternion;
using Fernix::Platform::Vector3;
using Fernix::Platform::Vector4;

namespace {
const Vector3 kPosition{1, 2, 3}, kScale{2, 0.5f, 3};
const Quaternion kRotation = Quaternion::Euler(20, 40, 60);
} // namespace

TEST(Matrix4x4, StorageIsColumnMajorWithRowColumnAccess) {
    const Matrix4x4 m = Matrix4x4::Translate(kPosition);
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m(2, 3), 3.0f);
    // Element (row, column) sits at column * 4 + row, so the translation in column 3 fills indices
    // 12 to 14.
    EXPECT_EQ(m.Data()[12], 1.0f);
    EXPECT_EQ(m.Data()[14], 3.0f);
    EXPECT_EQ(m.GetRow(1), Vector4(0, 1, 0, 2));
    EXPECT_EQ(m.GetPosition(), kPosition);
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 trs = Matrix4x4::TRS(kPosition, kRotation, kScale);
    const Vector3 p{0.5f, -1, 2};
    const Vector3 expected = kPosition + kRotation * Vector3::Scale(kScale, p);
    EXPECT_EQ(trs.MultiplyPoint3x4(p), expected);
    EXPECT_EQ(trs.MultiplyPoint(p), expected);
    // Vectors ignore the translation, so kPosition is absent here.
    EXPECT_EQ(trs.MultiplyVector(p), kRotation * Vector3::Scale(kScale, p));
    EXPECT_EQ(Matrix4x4::Translate(kPosition) * Matrix4x4::Rotate(kRotation) * Matrix4x4::Scale(kScale), trs);
    // Unit scale leaves the upper 3x3 part a pure rotation, so the quaternion can be read back
    // directly.
    EXPECT_LT(Quaternion::Angle(Matrix4x4::TRS(kPosition, kRotation, Vector3::one).Rotation(), kRotation), 0.01f);
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero) {
    const Matrix4x4 trs = Matrix4x4::TRS(kPosition, kRotation, kScale);
    EXPECT_EQ(trs.Inverse() * trs, Matrix4x4::identity);
    EXPECT_EQ(trs.Inverse().MultiplyPoint(trs.MultiplyPoint({4, 5, 6})), Vector3(4, 5, 6));
    // Rotation and translation do not change volume, so the determinant is 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(trs.Determinant(), kScale.x * kScale.y * kScale.z, 1e-4f);
    // Flattening Y makes the determinant 0; no inverse exists and the zero matrix is returned
    // instead of a division by zero.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::zero);
    EXPECT_EQ(trs.Transpose().GetRow(3), trs.GetColumn(3));
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    // The camera looks down -Z: near and far planes map to depth -1 and +1.
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    EXPECT_EQ(perspective.MultiplyPoint({0, 0, -1}), Vector3(0, 0, -1));
    EXPECT_EQ(perspective.MultiplyPoint({0, 0, -10}), Vector3(0, 0, 1));
    // With a 90 degree vertical view the half height at distance 1 is tan 45 = 1, and aspect 2
    // makes the half width 2, so this point is the top right corner of the near plane.
    EXPECT_EQ(perspective.MultiplyPoint({2, 1, -1}), Vector3(1, 1, -1));
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 100);
    EXPECT_EQ(ortho.MultiplyPoint({4, -2, -0.5f}), Vector3(1, -1, -1));
    EXPECT_EQ(ortho.MultiplyPoint({-4, 2, -100}), Vector3(-1, 1, 1));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    const Matrix4x4 m = Matrix4x4::LookAt({1, 1, 1}, {5, 1, 1}, Vector3::up);
    // The target lies along +X, so local forward becomes right. The matrix takes object space to
    // world space; it is not a view matrix.
    EXPECT_EQ(m.MultiplyVector(Vector3::forward), Vector3::right);
    EXPECT_EQ(m.MultiplyVector(Vector3::up), Vector3::up);
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3::zero), Vector3(1, 1, 1));
}
