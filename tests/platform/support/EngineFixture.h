#pragma once
// A fresh engine per test: its own context, quiet console, content from the test data folder.

#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/loop/PlayerLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fernix::Platform::Testing {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Log::SetConsoleEnabled(false);
        Resources::SetRoot(std::string(FERNIX_TEST_DATA_DIR) + "/platform/content");
    }

    void Frames(int count, float seconds = 1.0f / 80.0f) {
        for (int i = 0; i < count; ++i) {
            PlayerLoop::AdvanceRealtime(seconds);
            PlayerLoop::RunFrame(seconds);
        }
    }

    Context context;
    LogCapture log;
};

// Appends what happened, in order, for life-cycle checks.
using Journal = std::vector<std::string>;

} // namespace Fernix::Platform::Testing
