/*
 * Draws the game's interface sprites, park pictures and a wall texture from simple shapes.
 * AllSprites is the way in: its table pairs a name and a canvas size with the function that paints
 * it. The painters keep no state and work from back to front, so a later shape covers an earlier
 * one, and y grows upwards. Many use literal coordinates that fit just the size in their table
 * row, while others measure the canvas they are given.
 */
#include "Sprites.h"

#include <cmath>

namespace Spritegen {

namespace {

constexpr float pi = 3.14159265358979f;
const Color white{1.0f, 1.0f, 1.0f, 1.0f};
const Color gold{0.96f, 0.71f, 0.04f, 1.0f};
const Color darkGold{0.80f, 0.52f, 0.02f, 1.0f};
const Color gem{0.25f, 0.80f, 1.0f, 1.0f};
const Color gemLight{0.75f, 0.95f, 1.0f, 1.0f};

Vector2 Centre(const Canvas& canvas) {
    return {canvas.Width() / 2.0f, canvas.Height() / 2.0f};
}
Vector2 HalfSize(const Canvas& canvas) {
    return {canvas.Width() / 2.0f, canvas.Height() / 2.0f};
}

// A point of a 128-unit design scaled into a cell of `size` pixels at `origin`.
Vector2 At(Vector2 origin, float size, float x, float y) {
    // For example, the point (64, 12) in a 64-pixel cell at (64, 0) lands on (96, 6).
    return origin + Vector2{x, y} * (size / 128.0f);
}

// All radii are shares of `size`, so one drawing serves both the 128-pixel icon and the 64-pixel
// text cell. At 128 the disc has a radius of 56.3 and the ring runs from 35.2 to 44.2.
void PaintCoin(Canvas& canvas, Vector2 origin, float size) {
    const Vector2 centre = At(origin, size, 64, 64);
    canvas.Paint(Circle(centre, size * 0.44f), gold);
    canvas.Paint(Outline(Circle(centre, size * 0.31f), size * 0.035f), darkGold);
}

void PaintGem(Canvas& canvas, Vector2 origin, float size) {
    const auto p = [&](float x, float y) { return At(origin, size, x, y); };
    // The tip at y 12 is the bottom and the flat edge at y 104 the top; the widest line, at y 76,
    // is where the light facet lines meet.
    canvas.Paint(Polygon({p(64, 12), p(116, 76), p(96, 104), p(32, 104), p(12, 76)}), gem);
    const float line = size * 0.018f;
    canvas.Paint(Segment(p(14, 76), p(114, 76), line), gemLight);
    canvas.Paint(Segment(p(44, 76), p(64, 14), line), gemLight);
    canvas.Paint(Segment(p(84, 76), p(64, 14), line), gemLight);
}

void Panel(Canvas& c) {
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 24.0f), white);
}
void Button(Canvas& c) {
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 20.0f), white);
}
// Only the outer corners are round. The lower ones stay square, so the piece meets the straight
// edge of ColumnMiddle without a notch; ColumnBottom mirrors this.
void ColumnTop(Canvas& c) {
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 28.0f, 28.0f, 0.0f, 0.0f), white);
}
void ColumnMiddle(Canvas& c) {
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 0.0f), white);
}
void ColumnBottom(Canvas& c) {
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 0.0f, 0.0f, 28.0f, 28.0f), white);
}
void Disc(Canvas& c) {
    // One pixel short of the canvas edge, which leaves room for the antialiased rim.
    c.Paint(Circle(Centre(c), c.Width() / 2.0f - 1.0f), white);
}

void AdIcon(Canvas& c) {
    c.Paint(Outline(RoundedBox({64, 64}, {50, 38}, 12), 6), white);
    c.Paint(Polygon({{50, 42}, {50, 86}, {86, 64}}), white);
}

void TimeIcon(Canvas& c) {
    // The outline reaches 6 to each side of the radius, so the ring covers 44 to 56 and the hands
    // end inside it.
    c.Paint(Outline(Circle({64, 64}, 50), 6), white);
    c.Paint(Segment({64, 64}, {64, 100}, 6), white);
    c.Paint(Segment({64, 64}, {90, 64}, 6), white);
}

void BackIcon(Canvas& c) {
    c.Paint(Polygon({{16, 64}, {64, 112}, {64, 82}, {112, 82}, {112, 46}, {64, 46}, {64, 16}}), white);
}

void GiftIcon(Canvas& c) {
    // Box (y 14 to 78) and lid (y 74 to 98) overlap, so they join without a gap. The ribbon slot
    // runs from y 2 to 122, past both ends, and splits them fully. The bow is painted after the
    // cut, so the slot does not go through it.
    const Shape box = Union(RoundedBox({64, 46}, {42, 32}, 6), RoundedBox({64, 86}, {50, 12}, 4));
    c.Paint(Subtract(box, RoundedBox({64, 62}, {6, 60}, 0)), white);
    c.Paint(Outline(Circle({50, 108}, 11), 5), white);
    c.Paint(Outline(Circle({78, 108}, 11), 5), white);
}

// A chest: the body, a lid with a rounded top, a gap between them and a lock cut through both.
void LootboxIcon(Canvas& c) {
    const Shape chest = Union(RoundedBox({64, 44}, {52, 32}, 6), RoundedBox({64, 92}, {52, 18}, 16, 16, 0, 0));
    // The gap covers y 72 to 78, where body and lid meet, and starts and ends outside the chest so
    // that it cuts right through the sides. The lock hole spans y 56 to 84 and so crosses it.
    const Shape cuts = Union(Segment({8, 75}, {120, 75}, 3), RoundedBox({64, 70}, {9, 14}, 3));
    c.Paint(Subtract(chest, cuts), white);
}

// The wheel's marker over the top icon, pointing down at it.
void WheelPointer(Canvas& c) {
    c.Paint(Polygon({{64, 8}, {120, 120}, {8, 120}}), white);
}

void UnlockablesIcon(Canvas& c) {
    std::vector<Vector2> star;
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius, starting
    // straight up: i = 0 gives (64, 118), i = 1 about (50, 79). The centre is at y 60 because the
    // lower tips reach down only to about 13, which leaves the star near the middle of the canvas.
    for (int i = 0; i < 10; ++i) {
        const float angle = pi / 2.0f + static_cast<float>(i) * pi / 5.0f;
        const float radius = i % 2 == 0 ? 58.0f : 24.0f;
        star.push_back({64.0f + radius * std::cos(angle), 60.0f + radius * std::sin(angle)});
    }
    c.Paint(Polygon(star), white);
}

// A gear: eight teeth around a ring with a hole in the middle.
void SettingsIcon(Canvas& c) {
    // Each tooth starts on the disc's edge at 40, and its round end reaches back into the disc, so
    // no gap shows. At the outside it reaches 50 + 9 = 59, still within the canvas. The hole is
    // cut last, from the finished gear.
    Shape gear = Circle({64, 64}, 40);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * pi / 4.0f;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        gear =
            Union(gear, Segment(Vector2{64, 64} + direction * 40.0f, Vector2{64, 64} + direction * 50.0f, 9));
    }
    c.Paint(Subtract(gear, Circle({64, 64}, 17)), white);
}

void CoinIcon(Canvas& c) {
    PaintCoin(c, {0, 0}, 128);
}
void PremiumIcon(Canvas& c) {
    PaintGem(c, {0, 0}, 128);
}

void Arrow(Canvas& c) {
    c.Paint(Polygon({{64, 118}, {114, 66}, {84, 66}, {84, 10}, {44, 10}, {44, 66}, {14, 66}}), white);
}

// A skateboard seen from above, standing up: the deck with its two trucks.
void BoardIcon(Canvas& c) {
    // A corner radius equal to the half width makes both ends full half circles.
    c.Paint(RoundedBox({64, 64}, {22, 56}, 22), white);
    for (const float y : {34.0f, 94.0f})
        c.Paint(Segment({46, y}, {82, y}, 5), Color{0.55f, 0.6f, 0.7f, 1.0f});
}

// A half-pipe: a ramp curving up on both sides.
void ParkIcon(Canvas& c) {
    // The circle's lowest point is y 50, which leaves a floor 38 thick above the box's bottom at
    // 12. At the top edge about 13 pixels remain on each side, and the bars below stick out over
    // the curve.
    const Shape ramp = Subtract(RoundedBox({64, 46}, {56, 34}, 0), Circle({64, 96}, 46));
    c.Paint(ramp, white);
    c.Paint(Segment({8, 82}, {30, 82}, 4), white);
    c.Paint(Segment({98, 82}, {120, 82}, 4), white);
}

// A padlock: the shackle over the body.
void LockIcon(Canvas& c) {
    // The shackle's lower part reaches down to y 50, while the body's top is at 76, so the body
    // hides it and only the arch shows.
    c.Paint(Outline(RoundedBox({64, 84}, {24, 26}, 24), 8), white);
    c.Paint(RoundedBox({64, 46}, {38, 30}, 8), white);
}

// Rays turning round the centre, fading to the edge, behind a showcased item.
void ShowcaseRays(Canvas& c) {
    const Vector2 centre = Centre(c);
    const float radius = c.Width() / 2.0f;
    // Rays start every 22.5 degrees and are 11.25 wide, so rays and gaps are equal.
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * pi / 8.0f;
        const float b = a + pi / 16.0f;
        c.Paint(Polygon({centre, centre + Vector2{std::cos(a), std::sin(a)} * radius,
                         centre + Vector2{std::cos(b), std::sin(b)} * radius}),
                Color{1.0f, 1.0f, 1.0f, 0.35f});
    }
    // Nested translucent discs from 0.25 to 0.5 of the radius: the middle gets all six layers and
    // the outermost band one, so the glow falls off in steps.
    for (int ring = 0; ring < 6; ++ring)
        c.Paint(Circle(centre, radius * (0.25f + 0.05f * static_cast<float>(ring))), Color{1.0f, 1.0f, 1.0f, 0.12f});
}

// A park's picture: sky, the skyline of its place, the ground and a half-pipe in front.
struct ParkLook {
    // The parks fill these by position, so a change of order here changes their colours.
    Color sky;
    Color far;
    // Used for the bars on the half-pipe's two lips.
    Color near;
    Color ground;
    Color ramp;
};

// `skyline` runs from left to right, from x 0 to the canvas width. The points added at y 40 close
// it below the ground's top at 44, so the ground, painted later, hides the lower edge. The
// skylines below end at x 256 and would have to change with the sprite's width.
void PaintPark(Canvas& c, const ParkLook& look, const std::vector<Vector2>& skyline) {
    const float w = static_cast<float>(c.Width());
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 18), look.sky);
    std::vector<Vector2> outline{{0, 40}};
    outline.insert(outline.end(), skyline.begin(), skyline.end());
    outline.push_back({w, 40});
    c.Paint(Polygon(outline), look.far);
    c.Paint(RoundedBox({w / 2, 22}, {w / 2, 22}, 0, 0, 18, 18), look.ground);
    // The bite's lowest point is y 42 and the box's bottom 22, so the floor is 20 thick.
    const Shape pipe = Subtract(RoundedBox({w / 2, 58}, {86, 36}, 0), Circle({w / 2, 118}, 76));
    c.Paint(pipe, look.ramp);
    c.Paint(Segment({w / 2 - 86, 94}, {w / 2 - 64, 94}, 3), look.near);
    c.Paint(Segment({w / 2 + 64, 94}, {w / 2 + 86, 94}, 3), look.near);
}

// Two points with the same x make a vertical wall: (40, 110) to (40, 140) is a step up of 30.
void ParkPlaza(Canvas& c) {
    PaintPark(c, {{0.55f, 0.78f, 0.95f, 1}, {0.78f, 0.74f, 0.68f, 1}, {0.45f, 0.32f, 0.2f, 1}, {0.7f, 0.7f, 0.66f, 1}, {0.55f, 0.55f, 0.6f, 1}},
              {{0, 110}, {40, 110}, {40, 140}, {90, 140}, {90, 120}, {150, 120}, {150, 150}, {200, 150}, {200, 115}, {256, 115}});
}
void ParkHarbor(Canvas& c) {
    PaintPark(c, {{0.6f, 0.82f, 0.95f, 1}, {0.2f, 0.4f, 0.7f, 1}, {0.85f, 0.65f, 0.2f, 1}, {0.36f, 0.4f, 0.44f, 1}, {0.75f, 0.25f, 0.2f, 1}},
              {{0, 70}, {30, 70}, {30, 150}, {38, 150}, {38, 110}, {80, 110}, {80, 90}, {170, 90}, {170, 130}, {210, 130}, {210, 80}, {256, 80}});
}
void ParkRooftop(Canvas& c) {
    PaintPark(c, {{0.25f, 0.3f, 0.45f, 1}, {0.3f, 0.3f, 0.32f, 1}, {0.85f, 0.8f, 0.4f, 1}, {0.5f, 0.5f, 0.55f, 1}, {0.6f, 0.6f, 0.62f, 1}},
              {{0, 150}, {30, 150}, {30, 170}, {70, 170}, {70, 130}, {120, 130}, {120, 180}, {160, 180}, {160, 140}, {220, 140}, {220, 165}, {256, 165}});
}
// No two points share an x here, so the outline slopes like rock instead of standing in walls.
void ParkCanyon(Canvas& c) {
    PaintPark(c, {{0.95f, 0.75f, 0.5f, 1}, {0.62f, 0.34f, 0.2f, 1}, {0.76f, 0.5f, 0.3f, 1}, {0.7f, 0.42f, 0.26f, 1}, {0.68f, 0.38f, 0.22f, 1}},
              {{0, 150}, {40, 160}, {70, 120}, {110, 130}, {140, 100}, {180, 140}, {220, 125}, {256, 160}});
}

// A tree: the scenery tab's icon.
void SceneryIcon(Canvas& c) {
    // The trunk ends inside the crown, whose lowest point is about y 46.
    c.Paint(Segment({64, 16}, {64, 60}, 7), white);
    c.Paint(Union(Circle({64, 78}, 30), Union(Circle({44, 66}, 20), Circle({84, 66}, 20))), white);
}

// The backdrop of a placed item's picture: sky and pavement.
void PaintSceneryBackdrop(Canvas& c) {
    const float w = static_cast<float>(c.Width());
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 18), Color{0.6f, 0.82f, 0.95f, 1});
    c.Paint(RoundedBox({w / 2, 22}, {w / 2, 22}, 0, 0, 18, 18), Color{0.7f, 0.7f, 0.66f, 1});
}

void PlacedFoodTruck(Canvas& c) {
    PaintSceneryBackdrop(c);
    const Color body{0.95f, 0.55f, 0.2f, 1};
    const Color tyre{0.2f, 0.2f, 0.24f, 1};
    c.Paint(RoundedBox({112, 90}, {72, 44}, 8), body);
    // Overlaps the body by 4 pixels (x 180 to 184), so the two join.
    c.Paint(RoundedBox({204, 74}, {24, 28}, 10, 4, 4, 4), body);
    c.Paint(RoundedBox({208, 86}, {14, 10}, 3), Color{0.42f, 0.52f, 0.66f, 1});
    c.Paint(RoundedBox({112, 98}, {50, 18}, 3), Color{0.3f, 0.2f, 0.15f, 1});
    // Five stripes of 20 cover x 62 to 162, exactly the width of the serving window; a different
    // count or width has to keep that sum.
    for (int stripe = 0; stripe < 5; ++stripe) {
        const float x = 62.0f + 20.0f * static_cast<float>(stripe);
        c.Paint(RoundedBox({x + 10, 126}, {10, 8}, 0, 0, 8, 8), stripe % 2 == 0 ? white : Color{0.85f, 0.2f, 0.2f, 1});
    }
    // Painted after the body, so the wheels cover its lower edge; they reach down to y 28, onto
    // the pavement.
    for (const float x : {72.0f, 196.0f}) {
        c.Paint(Circle({x, 44}, 16), tyre);
        c.Paint(Circle({x, 44}, 6), Color{0.7f, 0.7f, 0.72f, 1});
    }
}

void PlacedFerrisWheel(Canvas& c) {
    PaintSceneryBackdrop(c);
    const Color frame{0.85f, 0.25f, 0.3f, 1};
    const Vector2 hub{128, 110};
    const float radius = 62;
    // The legs come first so that the wheel covers them, and end at y 40, just below the
    // pavement's top at 44.
    c.Paint(Segment(hub, {92, 40}, 5), Color{0.5f, 0.5f, 0.56f, 1});
    c.Paint(Segment(hub, {164, 40}, 5), Color{0.5f, 0.5f, 0.56f, 1});
    c.Paint(Outline(Circle(hub, radius), 4), frame);
    for (int spoke = 0; spoke < 8; ++spoke) {
        const float a = static_cast<float>(spoke) * pi / 4.0f;
        const Vector2 rim = hub + Vector2{std::cos(a), std::sin(a)} * radius;
        c.Paint(Segment(hub, rim, 2), frame);
        // The offset is straight down at every angle, not along the spoke, so the cabins hang from
        // the rim.
        c.Paint(RoundedBox(rim - Vector2{0, 8}, {8, 7}, 3), spoke % 2 == 0 ? gold : Color{0.25f, 0.55f, 0.85f, 1});
    }
    c.Paint(Circle(hub, 7), white);
}

// A building's wall, tinted by its material: rows of glass under a light band at the top. Tiles
// across a box face, so the windows keep their spacing on wide and tall buildings alike.
void Facade(Canvas& c) {
    const Color wall{0.96f, 0.95f, 0.92f, 1.0f};
    const Color glass{0.42f, 0.52f, 0.66f, 1.0f};
    const Color sill{0.78f, 0.77f, 0.74f, 1.0f};
    c.Paint(RoundedBox(Centre(c), HalfSize(c), 0.0f), wall);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            // Windows are 30 wide at x 17 to 47 and 81 to 111, so the gap between them is 34, and
            // the 17 left at each edge add up to the same 34 across a tile seam. Vertically both
            // gaps are 30.
            const Vector2 centre{32.0f + 64.0f * static_cast<float>(column), 34.0f + 64.0f * static_cast<float>(row)};
            // Painted before the glass, which hides the sill's upper half and leaves a 3-pixel
            // ledge.
            c.Paint(RoundedBox(centre - Vector2{0, 17}, {18, 3}, 1.5f), sill);
            c.Paint(RoundedBox(centre, {15, 17}, 3.0f), glass);
        }
}

// Two 64-pixel cells: "normal_sprite" (a coin) and "premium_sprite" (a gem).
void TextSprites(Canvas& c) {
    PaintCoin(c, {0, 0}, 64);
    // The gem covers x 70 to 122, so it stays within the second cell.
    PaintGem(c, {64, 0}, 64);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. A painter with literal coordinates needs the size given in its row: a 128-unit icon on a
// smaller canvas would be cut off, not scaled.
const std::vector<Sprite>& AllSprites() {
    static const std::vector<Sprite> sprites{
        {"Panel", 64, 64, Panel},
        {"Button", 64, 64, Button},
        {"ColumnTop", 96, 96, ColumnTop},
        {"ColumnMiddle", 96, 96, ColumnMiddle},
        {"ColumnBottom", 96, 96, ColumnBottom},
        {"Disc", 128, 128, Disc},
        {"AdIcon", 128, 128, AdIcon},
        {"TimeIcon", 128, 128, TimeIcon},
        {"BackIcon", 128, 128, BackIcon},
        {"GiftIcon", 128, 128, GiftIcon},
        {"LootboxIcon", 128, 128, LootboxIcon},
        {"WheelPointer", 128, 128, WheelPointer},
        {"UnlockablesIcon", 128, 128, UnlockablesIcon},
        {"SettingsIcon", 128, 128, SettingsIcon},
        {"CoinIcon", 128, 128, CoinIcon},
        {"PremiumIcon", 128, 128, PremiumIcon},
        {"Arrow", 128, 128, Arrow},
        {"TextSprites", 128, 64, TextSprites},
        {"BoardIcon", 128, 128, BoardIcon},
        {"ParkIcon", 128, 128, ParkIcon},
        {"LockIcon", 128, 128, LockIcon},
        {"ShowcaseRays", 512, 512, ShowcaseRays},
        {"ParkPlaza", 256, 192, ParkPlaza},
        {"ParkHarbor", 256, 192, ParkHarbor},
        {"ParkRooftop", 256, 192, ParkRooftop},
        {"ParkCanyon", 256, 192, ParkCanyon},
        {"Facade", 128, 128, Facade},
        {"SceneryIcon", 128, 128, SceneryIcon},
        {"PlacedFoodTruck", 256, 192, PlacedFoodTruck},
        {"PlacedFerrisWheel", 256, 192, PlacedFerrisWheel},
    };
    return sprites;
}

} // namespace Spritegen
