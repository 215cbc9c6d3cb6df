/*
 * Checks the queue that carries actions from any thread to the thread that drains it. Enqueue
 * stores an action and Drain runs the stored ones, so the tests queue first, confirm nothing ran
 * early, then drain and inspect the results. The dispatcher is reached through the current
 * Context, and a shared handle may outlive that Context but then accepts nothing.
 */
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Fernix::Platform;

namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    // The body runs after the context member is built, so the log setting is applied while that
    // Context exists.
    MainThreadDispatcherTest() { Log::SetConsoleEnabled(false); }

    Context context;
};

} // namespace

TEST_F(MainThreadDispatcherTest, RunsQueuedActionsInOrderAndDefersThoseQueuedWhileDraining) {
    auto dispatcher = MainThreadDispatcher::Current();
    std::vector<std::string> ran;
    dispatcher->Enqueue([&] { ran.push_back("first"); });
    dispatcher->Enqueue([&] {
        ran.push_back("second");
        dispatcher->Enqueue([&] { ran.push_back("next frame"); });
    });
    EXPECT_TRUE(ran.empty());

    // The action queued by "second" is not part of this batch: two run, one stays pending. Without
    // that cut-off, an action that requeues itself would keep Drain from returning.
    EXPECT_EQ(dispatcher->Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(dispatcher->PendingCount(), 1u);

    dispatcher->Drain();
    EXPECT_EQ(ran.back(), "next frame");
}

TEST_F(MainThreadDispatcherTest, ActionsFromWorkerThreadsRunOnTheDrainingThread) {
    auto dispatcher = MainThreadDispatcher::Current();
    constexpr int threads = 4;
    constexpr int perThread = 250;
    std::vector<std::thread::id> runOn;
    {
        // The jthreads join when this scope closes, so all 4 * 250 = 1000 actions are queued
        // before Drain. The vector needs no lock, since workers only queue the push_back calls and
        // the draining thread performs them.
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([dispatcher, &runOn] {
                for (int i = 0; i < perThread; ++i)
                    dispatcher->Enqueue([&runOn] { runOn.push_back(std::this_thread::get_id()); });
            });
    }
    dispatcher->Drain();
    ASSERT_EQ(runOn.size(), static_cast<std::size_t>(threads * perThread));
    for (const auto& id : runOn)
        ASSERT_EQ(id, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheRestStillRun) {
    LogCapture capture;
    auto dispatcher = MainThreadDispatcher::Current();
    bool laterRan = false;
    dispatcher->Enqueue([] { throw std::runtime_error("boom"); });
    dispatcher->Enqueue([&] { laterRan = true; });
    dispatcher->Drain();
    EXPECT_TRUE(laterRan);
    // Drain catches the exception and logs its text, which is why the call above returns normally.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

TEST_F(MainThreadDispatcherTest, RefusesEmptyActions) {
    EXPECT_THROW(MainThreadDispatcher::Current()->Enqueue({}), std::invalid_argument);
}

TEST(MainThreadDispatcher, HandleOutlivingItsContextDropsActions) {
    std::shared_ptr<MainThreadDispatcher> handle;
    bool ran = false;
    {
        Context context;
        handle = MainThreadDispatcher::Current();
        // Accepted but not drained before the Context ends, so this action is discarded, not run
        // late.
        EXPECT_TRUE(handle->Enqueue([&] { ran = true; }));
    }
    EXPECT_FALSE(handle->Enqueue([&] { ran = true; }));
    EXPECT_EQ(handle->Drain(), 0u);
    EXPECT_FALSE(ran);
}

TEST(MainThreadDispatcher, EachContextHasItsOwn) {
    Context first;
    // Holding the first dispatcher keeps it alive, so the second cannot compare equal by reusing
    // its address.
    auto firstDispatcher = MainThreadDispatcher::Current();
    Context second;
    EXPECT_NE(MainThreadDispatcher::Current(), firstDispatcher);
}
