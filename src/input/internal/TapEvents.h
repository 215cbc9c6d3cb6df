#pragma once
// Events on the primary pointer in the current frame: the primary mouse button, which the first touch
// also acts as while the platform lets touches simulate the mouse (its default).

#include "input/internal/InputEvent.h"

namespace Fernix::Input::Internal {

// The pointer was pressed in this frame.
class TapDownEvent : public InputEvent<> {
public:
    void CheckEvent() override;
    static void Describe(Platform::TypeBuilder<TapDownEvent>& t);
};

// The pointer was released in this frame.
class TapUpEvent : public InputEvent<> {
public:
    void CheckEvent() override;
    static void Describe(Platform::TypeBuilder<TapUpEvent>& t);
};

// The pointer is held down in this frame.
class WhileTapDownEvent : public InputEvent<> {
public:
    void CheckEvent() override;
    static void Describe(Platform::TypeBuilder<WhileTapDownEvent>& t);
};

// The pointer is not held down in this frame.
class WhileTapUpEvent : public InputEvent<> {
public:
    void CheckEvent() override;
    static void Describe(Platform::TypeBuilder<WhileTapUpEvent>& t);
};

} // namespace Fernix::Input::Internal
