/*
 * Checks how script text turns into a list of timed events and how bad text is reported. The
 * script has a current time that wait, at and swipe move forward; it stamps the events, which also
 * carry their line number. Small builders make the expected events, and whole lists are compared,
 * so a missing, extra or reordered event fails a case. The table of bad scripts pins the exact
 * message.
 */
#include "platform/input/InputScript.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Fernix::Platform;

namespace {

using Kind = InputScriptEvent::Kind;

InputScriptEvent Pointer(double time, int line, Kind kind, ScreenPoint position, int finger = 0) {
    InputScriptEvent event;
    event.time = time;
    event.line = line;
    event.kind = kind;
    event.position = position;
    event.finger = finger;
    return event;
}

InputScriptEvent Key(double time, int line, Kind kind, KeyCode key) {
    InputScriptEvent event;
    event.time = time;
    event.line = line;
    event.kind = kind;
    event.key = key;
    return event;
}

// Sets no kind: a parsed quit is compared with an event whose other fields keep their defaults.
InputScriptEvent Quit(double time, int line) {
    InputScriptEvent event;
    event.time = time;
    event.line = line;
    return event;
}

// A ScreenPoint joins an offset in pixels with a fraction of the screen. Plain numbers fill only
// the first part; a percentage goes into the second, so 10% 300 becomes {0, 300} and {0.1, 0}.
ScreenPoint Pixels(float x, float y) {
    return {{x, y}, Vector2::zero};
}

struct ValidCase {
    const char* script;
    std::vector<InputScriptEvent> events;
};

TEST(InputScript, ValidLinesGiveTheirEvents) {
    const ScreenPoint centre{Vector2::zero, {0.5f, 0.5f}};
    const std::vector<ValidCase> cases = {
        {"tap 100 200",
         {Pointer(0, 1, Kind::PointerDown, Pixels(100, 200)),
          Pointer(0, 1, Kind::PointerUp, Pixels(100, 200))}},
        {"press 10 20\nwait 0.5\nmove 30.5 40\nrelease 30 -5",
         {Pointer(0, 1, Kind::PointerDown, Pixels(10, 20)),
          Pointer(0.5, 3, Kind::PointerMove, Pixels(30.5f, 40)),
          Pointer(0.5, 4, Kind::PointerUp, Pixels(30, -5))}},
        {"at 1.5 finger 2 press 50% 25%",
         {Pointer(1.5, 1, Kind::PointerDown, {Vector2::zero, {0.5f, 0.25f}}, 2)}},
        {"finger 1 tap 10% 300",
         {Pointer(0, 1, Kind::PointerDown, {{0, 300}, {0.1f, 0}}, 1),
          Pointer(0, 1, Kind::PointerUp, {{0, 300}, {0.1f, 0}}, 1)}},
        {"key press UpArrow",
         {Key(0, 1, Kind::KeyDown, KeyCode::UpArrow), Key(0, 1, Kind::KeyUp, KeyCode::UpArrow)}},
        {"KEY Down escape\r\nwait 2 key up 7",
         {Key(0, 1, Kind::KeyDown, KeyCode::Escape), Key(2, 2, Kind::KeyUp, KeyCode::Alpha7)}},
        {"# a comment\n\n   quit   # and another", {Quit(0, 3)}},
        {"wait 1\nat 1\nquit\nat 3\n", {Quit(1, 3)}},
        {"swipe 100 100 400 100 duration 0",
         {Pointer(0, 1, Kind::PointerDown, Pixels(100, 100)),
          Pointer(0, 1, Kind::PointerUp, Pixels(400, 100))}},
        {"swipe left from 600 640 distance 200 duration 0.02\nquit",
         {Pointer(0, 1, Kind::PointerDown, Pixels(600, 640)),
          Pointer(0.01, 1, Kind::PointerMove, Pixels(500, 640)),
          Pointer(0.02, 1, Kind::PointerUp, Pixels(400, 640)), Quit(0.02, 2)}},
        {"finger 3 swipe down duration 0.01 distance 50",
         {Pointer(0, 1, Kind::PointerDown, centre, 3),
          Pointer(0.01, 1, Kind::PointerUp, {{0, -50}, {0.5f, 0.5f}}, 3)}},
        {"", {}},
    };
    for (const ValidCase& testCase : cases) {
        SCOPED_TRACE(testCase.script);
        EXPECT_EQ(InputScript::Parse(testCase.script, "t.txt"), testCase.events);
    }
}

TEST(InputScript, DefaultSwipeGoesFromTheCentreInStepsAndTakesItsTime) {
    // The tap adds the last two events, so the swipe's release is third from the end, and the tap
    // shows what time the swipe left behind.
    const std::vector<InputScriptEvent> events = InputScript::Parse("swipe up\ntap 1 1", "t.txt");
    const ScreenPoint centre{Vector2::zero, {0.5f, 0.5f}};
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events.front(), Pointer(0, 1, Kind::PointerDown, centre));
    const InputScriptEvent& up = events[events.size() - 3];
    EXPECT_EQ(up.kind, Kind::PointerUp);
    EXPECT_DOUBLE_EQ(up.time, 0.15);
    EXPECT_EQ(up.position, (ScreenPoint{{0, 300}, {0.5f, 0.5f}}));
    // Every move lies between start and end, later and further up than the one before.
    for (std::size_t i = 1; i + 3 < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, Kind::PointerMove);
        EXPECT_GT(events[i].time, events[i - 1].time);
        EXPECT_GT(events[i].position.pixels.y, events[i - 1].position.pixels.y);
        EXPECT_LT(events[i].position.pixels.y, 300.0f);
        EXPECT_LE(events[i].time - events[i - 1].time, 0.0101);
    }
    EXPECT_DOUBLE_EQ(events.back().time, 0.15); // the next line starts where the swipe ended
}

struct InvalidCase {
    const char* script;
    const char* message;
};

TEST(InputScript, InvalidLinesNameFileLineAndWhatWasExpected) {
    // Time may not run backwards, and a swipe takes time too: "swipe right" ends at 0.15 s, so "at
    // 0.1" on the next line is refused. A finger prefix goes only with pointer commands, and a
    // repeated swipe option is reported by name.
    const std::vector<InvalidCase> cases = {
        {"jump 1 2", "t.txt:1: expected a command (at, wait, tap, press, move, release, swipe, finger, key, "
                     "quit), got 'jump'"},
        {"tap 100", "t.txt:1: expected a y coordinate (pixels or a percentage), got the end of the line"},
        {"tap abc 5", "t.txt:1: expected an x coordinate (pixels or a percentage), got 'abc'"},
        {"press 5 %", "t.txt:1: expected a y coordinate (pixels or a percentage), got '%'"},
        {"tap 1 2 3", "t.txt:1: expected the end of the line, got '3'"},
        {"# fine\n\nwait -1", "t.txt:3: expected a time to wait in seconds (a number, 0 or more), got '-1'"},
        {"at", "t.txt:1: expected a time in seconds (a number, 0 or more), got the end of the line"},
        {"at 2\nat 1", "t.txt:2: expected a time of at least 2 s (where the script already is), got '1'"},
        {"swipe right\nat 0.1 quit",
         "t.txt:2: expected a time of at least 0.15 s (where the script already is), "
         "got '0.1'"},
        {"key hold A", "t.txt:1: expected down, up or press after 'key', got 'hold'"},
        {"key down Shift",
         "t.txt:1: expected a key name such as UpArrow, Escape, Space, A or 1, got 'Shift'"},
        {"key up None", "t.txt:1: expected a key name such as UpArrow, Escape, Space, A or 1, got 'None'"},
        {"finger -1 tap 1 2", "t.txt:1: expected a finger number (0 or more), got '-1'"},
        {"finger 1 key down A",
         "t.txt:1: expected tap, press, move, release or swipe after 'finger 1', got 'key'"},
        {"swipe sideways",
         "t.txt:1: expected a swipe direction (up, down, left, right) or start point, got 'sideways'"},
        {"swipe up distance 100 distance 200",
         "t.txt:1: expected each of from, distance and duration at most once, got 'distance'"},
        {"swipe up duration",
         "t.txt:1: expected a swipe duration in seconds (a number, 0 or more), got the end of "
         "the line"},
        {"swipe 1 2 3 4 from 5 6", "t.txt:1: expected the end of the line, got 'from'"},
        {"quit now", "t.txt:1: expected the end of the line, got 'now'"},
    };
    for (const InvalidCase& testCase : cases) {
        SCOPED_TRACE(testCase.script);
        try {
            InputScript::Parse(testCase.script, "t.txt");
            // Reached only when Parse accepts the text; the loop still goes on to the next case.
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& error) {
            // Turned into a string so the text is compared, not the pointers.
            EXPECT_EQ(std::string(error.what()), testCase.message);
            EXPECT_EQ(error.FileName(), "t.txt");
        }
    }
}

TEST(InputScript, LoadReadsAFileAndNamesOneItCannotOpen) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "fernix-input-script-test.txt";
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // Load opens it.
    std::ofstream(path) << "wait 1\nquit\nbogus\n";
    try {
        InputScript::Load(path.string());
        ADD_FAILURE() << "no error";
    } catch (const InputScriptError& error) {
        EXPECT_EQ(error.Line(), 3);
        // Searching with rfind from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(std::string(error.what()).rfind(path.string() + ":3: expected a command", 0), 0u);
    }
    // With the file gone, the same path now tests a file that does not exist; that message carries
    // no line number.
    std::filesystem::remove(path);

    try {
        InputScript::Load(path.string());
        ADD_FAILURE() << "no error";
    } catch (const InputScriptError& error) {
        EXPECT_EQ(std::string(error.what()), path.string() + ": cannot be opened");
    }
}

} // namespace
