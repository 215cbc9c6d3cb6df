#pragma once
// The device screen as the game sees it. The host sets the size; the game runs in portrait only.

namespace Fernix::Platform {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();

    // Hosts only. Sizes must be positive and the dpi above zero.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace Fernix::Platform
