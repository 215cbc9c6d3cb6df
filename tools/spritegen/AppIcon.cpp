#include "AppIcon.h"

#include <cmath>

namespace Spritegen {

namespace {

const Color tile{0.16f, 0.36f, 0.78f, 1.0f};
const Color sky{0.38f, 0.62f, 0.95f, 1.0f};
const Color ramp{0.95f, 0.78f, 0.50f, 1.0f};
const Color deck{0.98f, 0.45f, 0.13f, 1.0f};
const Color grip{0.20f, 0.16f, 0.14f, 1.0f};
const Color wheel{0.97f, 0.97f, 0.95f, 1.0f};

// A point of the 128-unit design, rotated by `angle` around `pivot`, in canvas pixels.
Vector2 Turned(float scale, Vector2 pivot, float angle, float x, float y) {
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector2 d{x - pivot.x, y - pivot.y};
    return Vector2{pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c} * scale;
}

} // namespace

void PaintAppIcon(Canvas& canvas) {
    const float k = static_cast<float>(canvas.Width()) / 128.0f;
    const auto p = [k](float x, float y) { return Vector2{x, y} * k; };
    canvas.Paint(RoundedBox(p(64, 64), p(62, 62), 26 * k), tile);
    canvas.Paint(RoundedBox(p(64, 78), p(52, 40), 18 * k), sky);
    // The half-pipe: the tile's lower part with a round bite out of it.
    const Shape lower = RoundedBox(p(64, 30), p(62, 28), 0, 0, 26 * k, 26 * k);
    canvas.Paint(Subtract(lower, Circle(p(64, 78), 52 * k)), ramp);

    // The board, tilted as if it left the lip.
    const Vector2 pivot{64, 70};
    const float angle = -0.32f;
    const auto q = [&](float x, float y) { return Turned(k, pivot, angle, x, y); };
    canvas.Paint(Segment(q(26, 72), q(102, 72), 9 * k), deck);
    canvas.Paint(Segment(q(30, 75), q(98, 75), 3.5f * k), grip);
    canvas.Paint(Circle(q(40, 58), 7.5f * k), wheel);
    canvas.Paint(Circle(q(88, 58), 7.5f * k), wheel);
}

} // namespace Spritegen
