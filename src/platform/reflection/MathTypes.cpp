/*
 * Gives the math value types their reflected names and fields. The strings are what FindField
 * matches, so changing one changes which name reaches the member. The order of the Field calls is
 * the order in which ForEachField visits the fields, x before y and so on.
 */
#include "platform/reflection/MathTypes.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<Vector2>& t) {
    t.Name("Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
}
void Describe(TypeBuilder<Vector3>& t) {
    t.Name("Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}
void Describe(TypeBuilder<Vector4>& t) {
    t.Name("Vector4").Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
}
void Describe(TypeBuilder<Quaternion>& t) {
    t.Name("Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w);
}
void Describe(TypeBuilder<Color>& t) {
    t.Name("Color").Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}
void Describe(TypeBuilder<Rect>& t) {
    t.Name("Rect").Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

} // namespace Fernix::Platform
