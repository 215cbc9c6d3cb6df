/*
 * Reads a timed-input script into a list of events. Parse cuts the text into lines and feeds them
 * to one ScriptBuilder, whose clock carries over from line to line and stamps each event. The
 * clock moves only forward, through "at", "wait" and the length of swipes, which is what keeps the
 * list in time order without sorting. Load reads a file and hands its text to Parse.
 */
#include "platform/input/InputScript.h"

#include "platform/input/ScriptLineReader.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Fernix::Platform {

namespace {

using Kind = InputScriptEvent::Kind;

// Used where a swipe names no value of its own: the distance in pixels for direction swipes only,
// the duration in seconds for both forms.
constexpr float kSwipeDistance = 300.0f;
constexpr double kSwipeDuration = 0.15;
// Swipes move this often, so every frame of one shows the finger moving.
constexpr double kSwipeMoveInterval = 0.01;

ScreenPoint Centre() {
    return {Vector2::zero, {0.5f, 0.5f}};
}

// Reads lines in order and keeps the script's clock.
class ScriptBuilder {
public:
    explicit ScriptBuilder(const std::string& fileName) : m_fileName(fileName) {}

    // A time may stand alone or lead a command on the same line, as in "wait 0.5 quit". Only one
    // time fits: after it, "at" and "wait" are no longer accepted.
    void ReadLine(std::string_view text, int line) {
        ScriptLineReader reader(text, m_fileName, line);
        m_line = line;
        if (reader.AtEnd()) return;
        if (reader.Accept("at"))
            ReadAbsoluteTime(reader);
        else if (reader.Accept("wait"))
            m_clock += reader.NonNegative("a time to wait in seconds");
        if (!reader.AtEnd()) ReadCommand(reader);
        reader.ExpectEnd();
    }

    std::vector<InputScriptEvent> Take() { return std::move(m_events); }

private:
    void ReadAbsoluteTime(ScriptLineReader& reader) {
        const double time = reader.NonNegative("a time in seconds");
        // The present time itself is allowed, so with the clock at 2 "at 2" passes and "at 1.5" is
        // refused. Going back would break the time order of the list.
        if (time < m_clock)
            reader.FailOnLast(fmt::format("a time of at least {} s (where the script already is)", m_clock));
        m_clock = time;
    }

    void ReadCommand(ScriptLineReader& reader) {
        if (reader.Accept("finger")) {
            const int finger = reader.Finger();
            if (!ReadPointerCommand(reader, finger))
                reader.Fail(fmt::format("tap, press, move, release or swipe after 'finger {}'", finger));
        } else if (reader.Accept("key")) {
            ReadKeyCommand(reader);
        } else if (reader.Accept("quit")) {
            Add(Kind::Quit);
        } else if (!ReadPointerCommand(reader, 0)) {
            reader.Fail("a command (at, wait, tap, press, move, release, swipe, finger, key, quit)");
        }
    }

    // Returns false when no pointer command comes next, so each caller can word the error for its
    // own place in the line.
    bool ReadPointerCommand(ScriptLineReader& reader, int finger) {
        if (reader.Accept("tap")) {
            const ScreenPoint point = reader.Point();
            // Both events carry the same time; the input queue still shows the press and the
            // release in separate frames.
            AddPointer(Kind::PointerDown, finger, point);
            AddPointer(Kind::PointerUp, finger, point);
        } else if (reader.Accept("press")) {
            AddPointer(Kind::PointerDown, finger, reader.Point());
        } else if (reader.Accept("move")) {
            AddPointer(Kind::PointerMove, finger, reader.Point());
        } else if (reader.Accept("release")) {
            AddPointer(Kind::PointerUp, finger, reader.Point());
        } else if (reader.Accept("swipe")) {
            ReadSwipe(reader, finger);
        } else {
            return false;
        }
        return true;
    }

    void ReadSwipe(ScriptLineReader& reader, int finger) {
        // A direction word selects the short form with its options in any order. Otherwise two
        // points must follow, and only "duration" may come after them.
        if (const std::optional<Vector2> direction = reader.Direction()) {
            ReadDirectionSwipe(reader, finger, *direction);
            return;
        }
        const ScreenPoint from = reader.Point("a swipe direction (up, down, left, right) or start point");
        const ScreenPoint to = reader.Point();
        double duration = kSwipeDuration;
        if (reader.Accept("duration")) duration = reader.NonNegative("a swipe duration in seconds");
        AddSwipe(finger, from, to, duration);
    }

    void ReadDirectionSwipe(ScriptLineReader& reader, int finger, Vector2 direction) {
        ScreenPoint from = Centre();
        float distance = kSwipeDistance;
        double duration = kSwipeDuration;
        std::vector<std::string> seen;
        while (const std::optional<std::string> option = reader.Option({"from", "distance", "duration"})) {
            if (std::ranges::find(seen, *option) != seen.end())
                reader.FailOnLast("each of from, distance and duration at most once");
            seen.push_back(*option);
            if (*option == "from")
                from = reader.Point();
            else if (*option == "distance")
                distance = static_cast<float>(reader.NonNegative("a distance in pixels"));
            else
                duration = reader.NonNegative("a swipe duration in seconds");
        }
        // The distance is added to the pixel part, the screen fraction stays. From the centre with
        // direction (1, 0) and 300 pixels, a 1000 by 800 screen gives (500, 400) to (800, 400).
        AddSwipe(finger, from, {from.pixels + direction * distance, from.fraction}, duration);
    }

    // Down, moves spread over the duration, and up; the script's clock ends where the swipe does.
    void AddSwipe(int finger, ScreenPoint from, ScreenPoint to, double duration) {
        // The default 0.15 s gives 15 steps: a press, 14 moves 0.01 s apart, and the release. The
        // tiny subtraction keeps a quotient that rounding pushed just above a whole number from
        // adding a step. A duration of 0 gives one step, so no moves.
        const int steps = std::max(1, static_cast<int>(std::ceil(duration / kSwipeMoveInterval - 1e-9)));
        const double start = m_clock;
        AddPointer(Kind::PointerDown, finger, from);
        for (int step = 1; step < steps; ++step) {
            // Each time is worked out from the start rather than added up, so rounding errors do
            // not pile up.
            m_clock = start + duration * step / steps;
            AddPointer(Kind::PointerMove, finger,
                       ScreenPoint::Lerp(from, to, static_cast<float>(step) / steps));
        }
        m_clock = start + duration;
        AddPointer(Kind::PointerUp, finger, to);
    }

    void ReadKeyCommand(ScriptLineReader& reader) {
        const std::optional<std::string> action = reader.Option({"down", "up", "press"});
        // The lines below read the action unchecked and rely on Fail not returning.
        if (!action) reader.Fail("down, up or press after 'key'");
        const KeyCode key = reader.Key();
        // "press" is neither "up" nor "down", so it passes both tests and adds both events.
        if (*action != "up") AddKey(Kind::KeyDown, key);
        if (*action != "down") AddKey(Kind::KeyUp, key);
    }

    void AddPointer(Kind kind, int finger, ScreenPoint position) {
        InputScriptEvent& event = Add(kind);
        event.finger = finger;
        event.position = position;
    }

    void AddKey(Kind kind, KeyCode key) { Add(kind).key = key; }

    // The reference is good only until the next Add, which may move the events in memory; fill in
    // the event before adding another.
    InputScriptEvent& Add(Kind kind) {
        InputScriptEvent& event = m_events.emplace_back();
        event.time = m_clock;
        event.kind = kind;
        event.line = m_line;
        return event;
    }

    // A reference, so the name must outlive the builder; in Parse it belongs to the caller.
    const std::string& m_fileName;
    double m_clock = 0.0;
    int m_line = 0;
    std::vector<InputScriptEvent> m_events;
};

} // namespace

// Blends both parts separately, so no screen size is needed yet. Resolving the result gives the
// same point as blending the two resolved ends.
ScreenPoint ScreenPoint::Lerp(ScreenPoint from, ScreenPoint to, float t) {
    return {Vector2::Lerp(from.pixels, to.pixels, t), Vector2::Lerp(from.fraction, to.fraction, t)};
}

InputScriptError::InputScriptError(const std::string& fileName, int line, const std::string& problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", fileName, line, problem)
                                  : fmt::format("{}: {}", fileName, problem)),
      m_fileName(fileName), m_line(line) {}

std::vector<InputScriptEvent> InputScript::Parse(std::string_view text, const std::string& fileName) {
    ScriptBuilder builder(fileName);
    int line = 1;
    // The loop also runs with start equal to the size, so empty text or a final newline yields one
    // last blank line, which ReadLine skips. For "a\nb" start goes 0, 2, 4 and the loop ends.
    for (std::size_t start = 0; start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        builder.ReadLine(text.substr(start, end - start), line);
        start = end + 1;
    }
    return builder.Take();
}

std::vector<InputScriptEvent> InputScript::Load(const std::string& path) {
    // Checked first because some systems let a folder be opened as a stream, which would then read
    // as an empty script.
    if (std::filesystem::is_directory(path)) throw InputScriptError(path, 0, "is a folder, not a script file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw InputScriptError(path, 0, "cannot be opened");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

} // namespace Fernix::Platform
