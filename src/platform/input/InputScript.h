#pragma once
// The timed-input script of the headless host: a small text format (docs/script-format.md)
// read into a list of input events, each with the time at which it is fed.

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

// Pixels plus a fraction of the screen size, so that "50% 30%" follows whatever screen the host
// sets up by the time the event is fed.
struct ScreenPoint {
    Vector2 pixels;
    Vector2 fraction;

    Vector2 Resolve(Vector2 screenSize) const { return pixels + Vector2::Scale(fraction, screenSize); }
    static ScreenPoint Lerp(ScreenPoint from, ScreenPoint to, float t);
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct InputScriptEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit };

    double time = 0.0; // seconds since playing started
    Kind kind = Kind::Quit;
    int finger = 0;
    ScreenPoint position;
    KeyCode key = KeyCode::None;
    int line = 0; // the script line it came from

    friend bool operator==(const InputScriptEvent&, const InputScriptEvent&) = default;
};

class InputScriptError : public std::runtime_error {
public:
    // A line of 0 means the file as a whole (it could not be read).
    InputScriptError(const std::string& fileName, int line, const std::string& problem);

    const std::string& FileName() const { return m_fileName; }
    int Line() const { return m_line; }

private:
    std::string m_fileName;
    int m_line;
};

class InputScript {
public:
    // Events in time order; throws InputScriptError at the first bad line.
    static std::vector<InputScriptEvent> Parse(std::string_view text, const std::string& fileName);
    static std::vector<InputScriptEvent> Load(const std::string& path);
};

} // namespace Fernix::Platform
