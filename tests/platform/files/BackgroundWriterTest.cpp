/*
 * Checks a writer that saves files on its own thread. Submit queues bytes, or a function that
 * makes them, for a path; a newer submission replaces one still waiting for the same file.
 * WaitUntilIdle must come before a test reads the file or takes outcomes, since until then the
 * thread may still be writing. TakeOutcomes hands over the finished saves, each with its path and
 * any error, and empties the list.
 */
#include "platform/files/BackgroundWriter.h"

#include "platform/files/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <atomic>
#include <csignal>
#include <future>
#include <random>
#include <string>
#include <thread>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A replacement makes a new file, so an unchanged inode means the write was skipped.
ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Gives the message of the stored exception, or an empty string for a success. The exception is
// rethrown because an exception_ptr cannot be read directly.
std::string ErrorOf(const BackgroundWriter::Outcome& outcome) {
    if (!outcome.error) return "";
    try {
        std::rethrow_exception(outcome.error);
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

TEST(BackgroundWriter, TheNewestOfQuickSubmissionsIsWhatTheFileHolds) {
    const TempFolder folder;
    const fs::path file = folder / "new/folder/save.data";
    BackgroundWriter writer;
    for (int i = 0; i < 50; ++i)
        writer.Submit(file, Bytes("save " + std::to_string(i)));
    writer.WaitUntilIdle();
    EXPECT_EQ(Files::ReadAllText(file), "save 49") << "the folder is made, the newest wins";
    const auto outcomes = writer.TakeOutcomes();
    // How many of the 50 saves were overtaken depends on timing, so only the bounds are checked.
    EXPECT_GE(outcomes.size(), 1u);
    EXPECT_LE(outcomes.size(), 50u);
    for (const auto& outcome : outcomes)
        EXPECT_EQ(ErrorOf(outcome), "");
    EXPECT_FALSE(writer.HasOutcomes());
}

TEST(BackgroundWriter, BytesEqualToWhatTheFileDurablyHoldsAreNotWrittenAgain) {
    const TempFolder folder;
    const fs::path file = folder / "save.data";
    Files::WriteAllText(file, "loaded");
    BackgroundWriter writer;
    // Tells the writer what the file already holds, so the first Submit of the same bytes can be
    // skipped.
    writer.Known(file, Bytes("loaded"));
    const ino_t loaded = InodeOf(file);
    writer.Submit(file, Bytes("loaded"));
    writer.WaitUntilIdle();
    EXPECT_EQ(InodeOf(file), loaded) << "skipped";
    writer.Submit(file, Bytes("changed"));
    writer.WaitUntilIdle();
    const ino_t changed = InodeOf(file);
    // Different bytes must produce a new file. The next Submit then shows that the writer
    // remembers its own last write too.
    EXPECT_NE(changed, loaded);
    writer.Submit(file, Bytes("changed"));
    writer.WaitUntilIdle();
    EXPECT_EQ(InodeOf(file), changed) << "skipped";
    EXPECT_EQ(writer.TakeOutcomes().size(), 3u) << "a skipped write is a success too";
}

TEST(BackgroundWriter, AFailedWriteIsReportedWithItsErrorAndTheSameBytesAreTriedAgain) {
    const TempFolder folder;
    const fs::path file = folder / "save.data";
    Files::WriteAllText(file, "old");
    BackgroundWriter writer;
    // Makes writes fail as if the disk were full. The fault is cleared only after WaitUntilIdle,
    // otherwise the thread might write after it was lifted.
    Files::SetWriteFault(ENOSPC);
    writer.Submit(file, Bytes("new"));
    writer.WaitUntilIdle();
    Files::SetWriteFault(0);
    auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_NE(ErrorOf(outcomes[0]).find("No space left on device"), std::string::npos) << ErrorOf(outcomes[0]);
    EXPECT_EQ(outcomes[0].path, file);
    EXPECT_EQ(Files::ReadAllText(file), "old");
    // A failed write must not be remembered as the file's content, or this repeat would be skipped
    // and "old" would remain.
    writer.Submit(file, Bytes("new"));
    writer.WaitUntilIdle();
    EXPECT_EQ(Files::ReadAllText(file), "new");
    EXPECT_EQ(ErrorOf(writer.TakeOutcomes().at(0)), "");
}

TEST(BackgroundWriter, DestroyingTheWriterFinishesTheWriteThatWaits) {
    const TempFolder folder;
    const fs::path file = folder / "save.data";
    {
        // The inner block destroys the writer straight after Submit, without waiting, so the
        // destructor has to finish the save.
        BackgroundWriter writer;
        writer.Submit(file, Bytes("last"));
    }
    EXPECT_EQ(Files::ReadAllText(file), "last");
}

// A process killed at any moment of its saves leaves the file whole: the old save or a new one.
TEST(BackgroundWriter, AKillAtAnyMomentLeavesOneWholeSave) {
    const TempFolder folder;
    const fs::path file = folder / "save.data";
    // Each save is one letter repeated, with a length that is a multiple of 1,000. Save 8 is
    // 21,000 times 'i'. A mixture of two saves shows as differing letters, and a cut-off one
    // almost surely as an odd length.
    const auto content = [](int i) { return std::string(20'000 + i % 7 * 1'000, static_cast<char>('a' + i % 26)); };
    Files::WriteAllText(file, content(0));
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child submits without end and never returns to the test framework; the kill is its
        // only way out.
        if (child == 0) {
            BackgroundWriter writer;
            for (int i = 1;; ++i)
                writer.Submit(file, Bytes(content(i)));
        }
        // Waits between 0.5 and about 20.5 ms, so that the kill falls at varying points of a save.
        // The fixed seed repeats the same delays in each run.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20'000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first makes sure that it is gone before the file is read.
        waitpid(child, &status, 0);
        const std::string left = Files::ReadAllText(file);
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left, std::string(left.size(), left[0])) << "round " << round;
        EXPECT_EQ(left.size() % 1'000, 0u) << "round " << round;
    }
}

// The bytes of a save are made on the writer's thread: a failure there is the save's outcome and
// leaves the file as it was; a save overtaken by a newer one is never made.
TEST(BackgroundWriter, BytesMadeOnTheWritersThreadFailAsAWriteAndOnlyTheNewestAreMade) {
    const TempFolder folder;
    const fs::path file = folder / "save.data";
    Files::WriteAllText(file, "kept");
    BackgroundWriter writer;
    writer.Submit(file, []() -> std::vector<std::uint8_t> { throw std::runtime_error("no bytes"); });
    writer.WaitUntilIdle();
    auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(ErrorOf(outcomes[0]), "no bytes");
    EXPECT_EQ(Files::ReadAllText(file), "kept");

    std::atomic<int> made = 0;
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    // The future is captured by value and the rest by reference. Those locals stay valid while the
    // function runs, because WaitUntilIdle below returns only when the work is done.
    writer.Submit(file, [&, released] {
        started.set_value();
        released.wait(); // holds the writer while the next two queue
        ++made;
        return Bytes("first");
    });
    // Without this wait the later submissions could overtake the first before it starts, and the
    // count would not be 2.
    started.get_future().wait();
    writer.Submit(file, [&] { ++made; return Bytes("overtaken"); });
    writer.Submit(file, [&] { ++made; return Bytes("newest"); });
    // Released only after both later saves are queued, so "newest" has surely replaced "overtaken"
    // by the time the writer looks again.
    release.set_value();
    writer.WaitUntilIdle();
    EXPECT_EQ(Files::ReadAllText(file), "newest");
    EXPECT_EQ(made, 2) << "the first and the newest";
}
