/*
 * Checks that a Context creates state on request, keeps it apart from other contexts and destroys
 * it newest first, using types that log their destruction.
 */
#include "platform/context/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Fernix::Platform::Context;

namespace {

std::vector<std::string>* g_destroyed = nullptr;

struct First {
    int value = 0;
    ~First() { g_destroyed->push_back("first"); }
};
struct Second {
    // Asking for another state while being created must work.
    Second() { Context::Current().State<First>().value = 7; }
    ~Second() { g_destroyed->push_back("second"); }
};

} // namespace

TEST(Context, StatesAreFreshPerContextAndDestroyedNewestFirst) {
    std::vector<std::string> destroyed;
    g_destroyed = &destroyed;
    {
        Context outer;
        outer.State<First>().value = 3;
        {
            Context inner;
            EXPECT_EQ(&Context::Current(), &inner);
            EXPECT_EQ(inner.FindState<First>(), nullptr);
            inner.State<Second>();
            EXPECT_EQ(inner.State<First>().value, 7);
        }
        // Second's constructor creates First and finishes after it, so Second is the newer one and
        // goes first.
        EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
        EXPECT_EQ(&Context::Current(), &outer);
        EXPECT_EQ(outer.State<First>().value, 3);
    }
    // Cleared after outer has gone, because its First still logs through this pointer.
    g_destroyed = nullptr;
}
