// The save-data store: the file's path and creation, loading, the periodic and final saves, the
// failure count, and restoring a restart.

#include "support/CoreTest.h"

#include "core/serialization/JsonFormatter.h"
#include "core/serialization/SaveFormatters.h"
#include "core/serialization/SerializationComponent.h"
#include "platform/files/Files.h"
#include "platform/math/Random.h"

#include <gmock/gmock.h>

using namespace Fernix;
using namespace Fernix::Testing;
using Platform::Files;
using Serialization::DataStore;
using Serialization::SerializationComponent;
using ::testing::HasSubstr;

namespace {

// The JSON form, failing on command: stands in for the binary formatter.
class FlakyFormatter final : public Serialization::IFormatter {
public:
    std::vector<std::uint8_t> Serialize(const DataStore& store) const override {
        // Thrown before any bytes exist, so a failing save has nothing to write.
        if (failing) throw std::runtime_error("disk full");
        return json.Serialize(store);
    }
    // Does not look at the flag: only writing fails on command, loading does not.
    DataStore Deserialize(std::span<const std::uint8_t> bytes) const override {
        return json.Deserialize(bytes);
    }
    // Public so that a test can flip it between two saves through the shared pointer it kept after
    // handing the formatter over.
    bool failing = false;

private:
    Serialization::JsonFormatter json;
};

class SaveStoreTest : public CoreTest {
protected:
    // Counts every place where the text is found. Each search resumes one past the last hit, since
    // starting at the hit itself would find it forever, and a negative index ends the loop.
    int CountLines(const std::string& text) const {
        int count = 0;
        for (int at = log.IndexOf(text); at >= 0; at = log.IndexOf(text, at + 1))
            ++count;
        return count;
    }
    // Creates the folder first because the tests call this before the app has started, and it is
    // the app's first start that would otherwise create it.
    void WriteSaveFile(const std::string& content) {
        Files::CreateFolder(SaveFile().parent_path());
        Files::WriteAllText(SaveFile(), content);
    }
    // Decodes the file as JSON whatever formatter the app used, so it suits only saves written in
    // that form. Content that holds no store throws instead of giving an empty result.
    DataStore ReadSaveFile() const {
        return Serialization::JsonFormatter().Deserialize(Files::ReadAllBytes(SaveFile()));
    }
    // Starts the app fixture and runs its ready frame.
    void StartAndReady() { StartHost("app").RunFrames(1); }
};

// The fixed seed yields the same 256 bytes in every run, so a failure can be repeated. The cast
// keeps the low eight bits of each number.
std::string RandomBytes() {
    Platform::RandomGenerator generator(7);
    std::string bytes(256, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.NextUInt());
    return bytes;
}

} // namespace

TEST_F(SaveStoreTest, AFirstStartCreatesTheFolderAndAnEmptyFileAndLoadsAnEmptyStore) {
    StartHost("app");
    EXPECT_TRUE(Files::FileExists(SaveFile()));
    EXPECT_TRUE(Files::ReadAllText(SaveFile()).empty());
    EXPECT_EQ(SerializationComponent::GetSerializedFile(), SaveFile());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Succesfully loaded data from: " + SavePath()));
    EXPECT_TRUE(SerializationComponent::Data()->empty());
    // The checks for an empty store have to come before this frame, because running it is what
    // adds the first record.
    host->RunFrames(1);
    EXPECT_TRUE(SerializationComponent::Data()->contains("DEBUGGING")) << "filled as it is used";
}

// Zero bytes are not valid JSON, yet they must count as an empty store and not as a read error; a
// first start leaves exactly such a file behind.
TEST_F(SaveStoreTest, AZeroByteFileLoadsAsAnEmptyStore) {
    WriteSaveFile("");
    StartHost("app");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Succesfully loaded data from: " + SavePath()));
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "Failed reading"));
    EXPECT_TRUE(SerializationComponent::Data()->empty());
}

TEST_F(SaveStoreTest, LoadingClearsTheTemporaryFilesOfSavesCutShortByACrash) {
    // Also creates the folder that the two temporary files below are written into.
    WriteSaveFile("");
    const auto folder = SaveFile().parent_path();
    // The two names differ only in the part before .data, so the clean-up has to match the save
    // file's own name and not simply everything ending in .tmp.
    const auto leftOver = folder / ".CoreTest.data.0123456789abcdef.tmp";
    const auto unrelated = folder / ".Other.data.0123456789abcdef.tmp";
    Files::WriteAllText(leftOver, "{\"half");
    Files::WriteAllText(unrelated, "theirs");
    StartHost("app");
    EXPECT_FALSE(Files::FileExists(leftOver));
    EXPECT_TRUE(Files::FileExists(unrelated));
}

TEST_F(SaveStoreTest, AnUnreadableFileIsReportedAndOverwrittenOneSecondAfterReady) {
    // Four ways to be unreadable: noise that is not JSON, JSON of the wrong shape, an entry that
    // is not a record, and a record of an unknown class.
    const std::string unreadable[] = {RandomBytes(), "[1, 2]", R"({"key": 5})",
                                      R"({"key": {"$type": "No.Such.Record"}})"};
    for (const std::string& content : unreadable) {
        WriteSaveFile(content);
        // Each content gets a run with its own log and host, which ends with the loop body, so an
        // error logged for one content cannot satisfy the check for the next.
        FreshRun run(data.Path(), "app");
        EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Error, "Failed reading from: " + SavePath() + ": "))
            << content;
        EXPECT_TRUE(SerializationComponent::Data()->empty());
        run.host->RunFrames(1);
        // The old content must survive 0.9 seconds after the ready frame; the further 0.2 brings
        // the total to 1.1 and so past the first periodic save.
        run.host->RunSeconds(0.9);
        EXPECT_EQ(Files::ReadAllText(SaveFile()), content) << "not yet a second after ready";
        run.host->RunSeconds(0.2);
        EXPECT_TRUE(ReadSaveFile().contains("DEBUGGING"));
    }
}

TEST_F(SaveStoreTest, TheStoreIsWrittenEverySecondWhileTheGameIsAlive) {
    StartAndReady();
    // 0.98 seconds bring no save and the next 0.02 complete the first second and bring one; three
    // more seconds then make four in all.
    host->RunSeconds(0.98);
    EXPECT_EQ(CountLines("Succesfully saved data to: " + SavePath()), 0);
    host->RunSeconds(0.02);
    EXPECT_EQ(CountLines("Succesfully saved data to: " + SavePath()), 1);
    host->RunSeconds(3.0);
    EXPECT_EQ(CountLines("Succesfully saved data to: " + SavePath()), 4);
}

TEST_F(SaveStoreTest, EveryFourthFailedWriteDeletesTheFileAndTheNextSaveWritesItAgain) {
    auto formatter = std::make_shared<FlakyFormatter>();
    // Installed before the app starts, so that the formatter is in place for the first save.
    Serialization::SaveFormatters::SetBinary(formatter);
    StartAndReady();
    auto* store = SerializationComponent::Instance();
    // One save per second: fail, fail, succeed, fail, succeed, fail (the fourth failure), succeed.
    for (const bool fails : {true, true, false, true, false}) {
        formatter->failing = fails;
        host->RunSeconds(1.0);
    }
    // Three of the five saves failed. The two successes in between did not reset the count, so it
    // adds up failures and not just failures in a row.
    EXPECT_EQ(store->SaveFailsAmount(), 3);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Failed writing to: " + SavePath() + ": std::runtime_error: disk full"));
    // Written by the fifth save. The store does not change afterwards, so the save that follows
    // the deletion must produce the same text again.
    const std::string lastGood = Files::ReadAllText(SaveFile());
    formatter->failing = true;
    host->RunSeconds(1.0);
    EXPECT_FALSE(Files::FileExists(SaveFile()));
    // Deleting the file also starts the count afresh, so the next deletion is again four failures
    // away.
    EXPECT_EQ(store->SaveFailsAmount(), 0);
    formatter->failing = false;
    host->RunSeconds(1.0);
    EXPECT_EQ(Files::ReadAllText(SaveFile()), lastGood);
}

TEST_F(SaveStoreTest, AFailedWriteLeavesThePreviousFileAsItWas) {
    auto formatter = std::make_shared<FlakyFormatter>();
    Serialization::SaveFormatters::SetBinary(formatter);
    StartAndReady();
    host->RunSeconds(1.0);
    const std::string saved = Files::ReadAllText(SaveFile());
    // Makes the next save differ from the last. Without a change, a file that had been overwritten
    // would look just like one left alone.
    Recorder::Instance()->Data()->value = 99;
    formatter->failing = true;
    // Exactly one save fails here, which stays below the four failures that would delete the file.
    host->RunSeconds(1.0);
    EXPECT_EQ(Files::ReadAllText(SaveFile()), saved);
    // Counts the entries of the folder: the save file alone gives 1, and a leftover temporary file
    // would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFile().parent_path()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(SaveStoreTest, TheJsonSwitchPicksTheFormRegardlessOfTheBinaryFormatter) {
    auto formatter = std::make_shared<FlakyFormatter>();
    // With the binary formatter bound to fail, a save without an error proves that it was not
    // asked.
    formatter->failing = true;
    Serialization::SaveFormatters::SetBinary(formatter);
    StartAndReady();
    SerializationComponent::Instance()->useJson = true;
    host->RunSeconds(1.0);
    EXPECT_FALSE(log.Contains("Failed writing to: "));
    // Changed while the app is running: the choice is made at each save and not once at the start.
    SerializationComponent::Instance()->useJson = false;
    host->RunSeconds(1.0);
    EXPECT_TRUE(log.Contains("Failed writing to: "));
}

TEST_F(SaveStoreTest, ARestartReadsBackWhatTheLastRunSaved) {
    StartAndReady();
    Recorder::Instance()->Data()->value = 41;
    host->Quit(); // C's Quit then writes 7 over it, and the final save has that

    // Uses the same data folder, so the new run loads the file that the final save left. From here
    // on Instance() gives the new run's Recorder.
    FreshRun restart(data.Path(), "app");
    EXPECT_EQ(Recorder::Instance()->Data()->value, 7);
}
