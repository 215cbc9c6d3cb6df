#pragma once
// The game's icon for desktop menus: a board over a half-pipe on a rounded tile, drawn at any size.

#include "Shapes.h"

namespace Spritegen {

// The sizes installed into the desktop's icon theme.
inline constexpr int kAppIconSizes[] = {32, 48, 64, 128, 256};

void PaintAppIcon(Canvas& canvas);

} // namespace Spritegen
