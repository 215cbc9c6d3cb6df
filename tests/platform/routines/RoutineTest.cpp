/*
 * Runs coroutines on a host behaviour and checks when they resume, how they stop and what happens
 * when they throw. StartRoutine runs a routine up to its first wait at once; after that the frame
 * loop resumes it as its wait is met. The routines write to logs or counters owned by the test,
 * which is how the order and number of resumes is seen. Those variables are held by reference, so
 * they must outlive the routines that use them.
 */
#include "../support/EngineFixture.h"

#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

class Host : public Behaviour {
    FERNIX_REFLECTED(Host)
public:
    static void Describe(TypeBuilder<Host>& t) { t.Name("Test.RoutineHost").Base<Behaviour>(); }
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await Wait::NextFrame();
    log.push_back("frame " + std::to_string(Time::FrameCount()));
    co_await Wait::Seconds(0.125);
    log.push_back("game " + std::to_string(Time::FrameCount()));
    co_await Wait::SecondsRealtime(0.125);
    log.push_back("real " + std::to_string(Time::FrameCount()));
}

// Has no end of its own, so it runs until it is stopped from outside. The count is one for the
// start plus one for each resume.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await Wait::NextFrame();
    }
}

Routine Child(std::vector<std::string>& log) {
    co_await Wait::Seconds(0.05);
    log.push_back("child done");
}

// Awaiting another routine holds this one back until the child has finished.
Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent resumed");
}

Routine Failing() {
    co_await Wait::NextFrame();
    throw std::runtime_error("boom");
}

class RoutineTest : public EngineFixture {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

} // namespace

TEST_F(RoutineTest, RunsAtOnceThenResumesAfterEachWait) {
    std::vector<std::string> log;
    const RoutineHandle handle = host->StartRoutine(Steps(log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    // 1/64 s is exact in binary, so eight frames add up to exactly 0.125 s and the frame numbers
    // below do not drift.
    Frames(30, 1.0f / 64.0f);
    // Frame 1: the next frame. Then 1/8 s of game time from frame 1 → frame 9; then 1/8 s of
    // real time from frame 9 → frame 17.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 1", "game 9", "real 17"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, GameClockWaitsFollowTheTimeScaleRealOnesDoNot) {
    std::vector<std::string> gameLog, realLog;
    // The log is passed as a parameter, not captured: parameters are kept in the coroutine's own
    // frame, while captures would live in the temporary lambda, which is gone after this
    // statement.
    host->StartRoutine([](std::vector<std::string>& log) -> Routine {
        co_await Wait::Seconds(0.1);
        log.push_back("game");
    }(gameLog));
    host->StartRoutine([](std::vector<std::string>& log) -> Routine {
        co_await Wait::SecondsRealtime(0.1);
        log.push_back("real");
    }(realLog));
    Time::SetTimeScale(0.0f);
    // 0.2 s of real time passes, enough for the 0.1 s wait, while game time stands still at scale
    // 0.
    Frames(20, 0.01f);
    EXPECT_TRUE(gameLog.empty());
    EXPECT_EQ(realLog, std::vector<std::string>{"real"});
}

TEST_F(RoutineTest, StopsThroughTheHandleOrWithTheHost) {
    int ticks = 0;
    const RoutineHandle handle = host->StartRoutine(Forever(ticks));
    Frames(3);
    // One tick at the start and one for each of three frames.
    EXPECT_EQ(ticks, 4);
    host->StopRoutine(handle);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(handle.IsRunning());

    int other = 0;
    host->StartRoutine(Forever(other));
    host->GetGameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(other, 1) << "a deactivated host stops its routines";
    GameObject* second = GameObject::Create("second");
    int third = 0;
    second->AddComponent<Host>()->StartRoutine(Forever(third));
    Object::Destroy(second);
    Frames(3);
    // Destruction waits for the end of the frame, so the routine ticks at its start and once more
    // in the first frame.
    EXPECT_EQ(third, 2);
    // Forever cannot finish by itself, so a count of zero means that all three were stopped.
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, UntilNestedAndFailing) {
    bool flag = false;
    std::vector<std::string> log;
    host->StartRoutine([](bool& f, std::vector<std::string>& l) -> Routine {
        co_await Wait::Until([&f] { return f; });
        l.push_back("until");
    }(flag, log));
    host->StartRoutine([](bool& f, std::vector<std::string>& l) -> Routine {
        co_await Wait::While([&f] { return !f; });
        l.push_back("while");
    }(flag, log));
    host->StartRoutine(Parent(log));
    // Three default frames are 0.0375 s, short of the child's 0.05 s, and the flag is still false,
    // so nothing is logged. Three more reach 0.075 s.
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while", "child done", "parent resumed"}));

    host->StartRoutine(Failing());
    Frames(2);
    // The local log hides the fixture's capture, hence this->. The exception does not leave
    // Frames; it ends up as a logged error.
    EXPECT_TRUE(this->log.Contains(LogLevel::Error, "boom"));
}
