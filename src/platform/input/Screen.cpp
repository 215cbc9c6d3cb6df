/*
 * Fetches one ScreenState from the current context on each call, so nothing is cached here. The
 * setters check their arguments before storing, so a rejected call leaves the previous values in
 * place.
 */
#include "platform/input/Screen.h"

#include "platform/context/Context.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = 326.0f;
};

ScreenState& State() {
    return Context::Current().State<ScreenState>();
}

} // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument(fmt::format("screen size must be positive, got {}x{}", width, height));
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // Written as a negated comparison so that NaN is refused too; dpi <= 0 would let it through.
    if (!(dpi > 0.0f)) throw std::invalid_argument(fmt::format("screen dpi must be above zero, got {}", dpi));
    State().dpi = dpi;
}

} // namespace Fernix::Platform
