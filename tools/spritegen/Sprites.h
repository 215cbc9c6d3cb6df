#pragma once
// The UI's sprites: panels and buttons to nine-slice, the three pieces of the bottom-right button
// column, icons (ad, time, back, gift, unlockables, settings, coin, premium, board, park, lock), the
// swipe arrow, a disc for fills, the showcase's rays, the parks' pictures, and the sheet of sprites
// shown inside texts.

#include "Shapes.h"

#include <vector>

namespace Spritegen {

struct Sprite {
    const char* name;
    int width;
    int height;
    void (*draw)(Canvas& canvas);
};

const std::vector<Sprite>& AllSprites();

} // namespace Spritegen
