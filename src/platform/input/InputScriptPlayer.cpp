/*
 * Plays a list of timed events by feeding them to InputFeed from a frame source. Play stores the
 * list and its start time, and at each frame start FeedDueEvents hands over the events that are
 * due and moves the index on. The list must be in time order, because feeding stops at the first
 * event that is not due yet. The state is kept in the current context.
 */
#include "platform/input/InputScriptPlayer.h"

#include "platform/context/Context.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Screen.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"

namespace Fernix::Platform {

namespace {

// Frame times add up in floating point; an event due "now" must not slip a frame.
constexpr double kTimeTolerance = 1e-6;

struct ScriptPlayerState {
    std::vector<InputScriptEvent> events;
    std::size_t next = 0;
    double startTime = 0.0;
    bool feeding = false;
};

ScriptPlayerState& State() {
    return Context::Current().State<ScriptPlayerState>();
}

void Feed(const InputScriptEvent& event) {
    using Kind = InputScriptEvent::Kind;
    // The screen size is read for each event as it is fed, so fractions follow a size change
    // during the script.
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Vector2 position = event.position.Resolve(screen);
    switch (event.kind) {
    case Kind::PointerDown:
        InputFeed::PointerDown(event.finger, position);
        break;
    case Kind::PointerMove:
        InputFeed::PointerMove(event.finger, position);
        break;
    case Kind::PointerUp:
        InputFeed::PointerUp(event.finger, position);
        break;
    case Kind::KeyDown:
        InputFeed::KeyDown(event.key);
        break;
    case Kind::KeyUp:
        InputFeed::KeyUp(event.key);
        break;
    case Kind::Quit:
        PlayerLoop::RequestQuit();
        break;
    }
}

void FeedDueEvents() {
    ScriptPlayerState& state = State();
    const double elapsed = Time::RealtimeSinceStartup() - state.startTime;
    // Several events may go in at one frame start, as after a slow frame. With the tolerance, an
    // event due at 0.5 s is fed at 0.4999995 s instead of a frame later.
    while (state.next < state.events.size() && state.events[state.next].time <= elapsed + kTimeTolerance)
        Feed(state.events[state.next++]);
}

} // namespace

void InputScriptPlayer::Play(std::vector<InputScriptEvent> events) {
    ScriptPlayerState& state = State();
    state.events = std::move(events);
    state.next = 0;
    state.startTime = Time::RealtimeSinceStartup();
    // The source stays registered after the script ends, so a second Play must not add it again,
    // or the due events would be checked twice per frame.
    if (!state.feeding) InputFeed::AddFrameSource(FeedDueEvents);
    state.feeding = true;
}

bool InputScriptPlayer::Finished() {
    const ScriptPlayerState& state = State();
    return state.next == state.events.size();
}

} // namespace Fernix::Platform
