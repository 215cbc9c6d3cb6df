// The save-data store: the file's path and creation, loading, the periodic and final saves, the
// failure count, and restoring a restart.

#include "support/CoreTest.h"

#include "core/serialization/JsonFormatter.h"
#include "core/serialization/SaveFormatters.h"
#include "core/serialization/SaveNotices.h"
#include "core/serialization/UnreadableSaves.h"
#include "core/serialization/SerializationComponent.h"
#include "platform/files/Files.h"
#include "platform/math/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <functional>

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
    // The flag is read at each call, so a test can switch the failure on in the middle of a run.
    // The throw comes before there are any bytes to write, and reading is not affected.
    std::vector<std::uint8_t> Serialize(const DataStore& store) const override {
        if (failing) throw std::runtime_error("disk full");
        return json.Serialize(store);
    }
    DataStore Deserialize(std::span<const std::uint8_t> bytes) const override {
        return json.Deserialize(bytes);
    }
    bool failing = false;

private:
    Serialization::JsonFormatter json;
};

class SaveStoreTest : public CoreTest {
protected:
    int CountLines(const std::string& text) const {
        int count = 0;
        // Each search starts one line after the last hit, and a negative index ends the loop. A
        // line that holds the text twice therefore counts once.
        for (int at = log.IndexOf(text); at >= 0; at = log.IndexOf(text, at + 1))
            ++count;
        return count;
    }
    void WriteSaveFile(const std::string& content) {
        Files::CreateFolder(SaveFile().parent_path());
        Files::WriteAllText(SaveFile(), content);
    }
    DataStore ReadSaveFile() const {
        // Reads with whichever formatter is set as the binary one at the moment, so it understands
        // the file only if the same one wrote it.
        return Serialization::SaveFormatters::Binary().Deserialize(Files::ReadAllBytes(SaveFile()));
    }
    // The copies of unreadable files kept beside the save, oldest first.
    static std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& save) {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(save.parent_path()))
            if (entry.path().filename().string().starts_with(save.filename().string() + ".unreadable-"))
                copies.push_back(entry.path());
        // A directory is listed in no fixed order. The names carry the time, so sorting by name
        // gives the order of age.
        std::sort(copies.begin(), copies.end());
        return copies;
    }
    // Starts the app fixture and runs its ready frame.
    void StartAndReady() { StartHost("app").RunFrames(1); }
};

// The file layer's writes fail with this error while it lives.
class WriteFault {
public:
    // The error is an errno value. The fault holds for the whole file layer, so a test has to
    // write its own files before it makes one of these.
    explicit WriteFault(int error) { Files::SetWriteFault(error); }
    // Clears the fault even when a failed ASSERT leaves the test early, so that it cannot spill
    // into later tests. After an earlier Clear this merely sets 0 again.
    ~WriteFault() { Clear(); }
    void Clear() { Files::SetWriteFault(0); }
};

int CountErrors(const Platform::LogCapture& log) {
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const Platform::LogLine& line) {
        return line.level == Platform::LogLevel::Error;
    }));
}

std::string RandomBytes() {
    // The fixed seed gives the same 256 bytes in each run, so a failure can be repeated.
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
    // The store is looked at before the first frame, which already adds the debug flag's record.
    EXPECT_TRUE(SerializationComponent::Data()->empty());
    host->RunFrames(1);
    EXPECT_TRUE(SerializationComponent::Data()->contains("DEBUGGING")) << "filled as it is used";
}

TEST_F(SaveStoreTest, AZeroByteFileLoadsAsAnEmptyStore) {
    // Unlike a first start, the file already exists here. Empty content must not be taken for an
    // unreadable save.
    WriteSaveFile("");
    StartHost("app");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Succesfully loaded data from: " + SavePath()));
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "Failed reading"));
    EXPECT_TRUE(SerializationComponent::Data()->empty());
}

TEST_F(SaveStoreTest, LoadingClearsTheTemporaryFilesOfSavesCutShortByACrash) {
    WriteSaveFile("");
    const auto folder = SaveFile().parent_path();
    // Temporary names are built from a dot, the save file's name, a hexadecimal part and ".tmp".
    // Only those with this save's name may be removed; the other one could belong to a different
    // program.
    const auto leftOver = folder / ".CoreTest.data.0123456789abcdef.tmp";
    const auto unrelated = folder / ".Other.data.0123456789abcdef.tmp";
    Files::WriteAllText(leftOver, "{\"half");
    Files::WriteAllText(unrelated, "theirs");
    StartHost("app");
    EXPECT_FALSE(Files::FileExists(leftOver));
    EXPECT_TRUE(Files::FileExists(unrelated));
}

// Every kind of unreadable file is kept beside under a time-stamped name, reported in one line, and
// the game starts from defaults; the player is told once; a second later a good save stands again.
TEST_F(SaveStoreTest, AnUnreadableFileIsKeptBesideReportedOnceAndDefaultsAreLoaded) {
    StartAndReady();
    // Quitting leaves a complete save behind, whose bytes are the starting point for the damaged
    // ones.
    host->Quit();
    const std::vector<std::uint8_t> good = Files::ReadAllBytes(SaveFile());
    // Makes sure there is enough content for the cuts and the flipped byte to mean something, and
    // that index 0 exists.
    ASSERT_GT(good.size(), 16u);
    const auto bytes = [](std::vector<std::uint8_t> content) { return std::string(content.begin(), content.end()); };
    std::vector<std::uint8_t> flipped = good;
    // Inverts all eight bits, so the byte is certain to differ whatever it was.
    flipped[0] ^= 0xff;
    struct Defect {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Defect defects[] = {
        {"one byte missing at the end",
         [&](const auto& file) { Files::WriteAllText(file, bytes({good.begin(), good.end() - 1})); }},
        {"cut in half", [&](const auto& file) { Files::WriteAllText(file, bytes({good.begin(), good.begin() + good.size() / 2})); }},
        {"its first byte flipped", [&](const auto& file) { Files::WriteAllText(file, bytes(flipped)); }},
        {"random bytes", [&](const auto& file) { Files::WriteAllText(file, RandomBytes()); }},
        {"a folder in its place", [&](const auto& file) { Files::CreateFolder(file / "inside"); }},
        {"far too large",
         [&](const auto& file) {
             Files::WriteAllText(file, "");
             // Grows the empty file to one byte over the limit, without building that much content
             // in memory.
             std::filesystem::resize_file(file, SerializationComponent::MaxFileBytes + 1);
         }},
    };
    for (const Defect& defect : defects) {
        SCOPED_TRACE(defect.what);
        // A new folder for each defect, so the count of kept copies covers this one alone.
        Platform::Testing::TempFolder folder;
        const auto file = folder / "Fernix_Data" / "CoreTest.data";
        Files::CreateFolder(file.parent_path());
        defect.make(file);
        // Type and size are noted before the start, because the load moves the file to another
        // name. A folder has no file size to ask for, so 0 stands in and is not compared later.
        const auto before = std::filesystem::status(file);
        const std::uintmax_t size = Files::FileExists(file) ? std::filesystem::file_size(file) : 0;

        FreshRun run(folder.Path(), "app");
        EXPECT_EQ(CountErrors(run.log), 2) << "the fixture's failing Create, and the one line of the load";
        EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Error, "Failed reading from: " + file.string() + ": "));
        EXPECT_EQ(Recorder::Instance()->Data()->value, 0) << "defaults";
        const auto kept = KeptCopies(file);
        ASSERT_EQ(kept.size(), 1u);
        // A folder in the file's place is kept as a folder, so the type has to match as well.
        EXPECT_EQ(std::filesystem::status(kept[0]).type(), before.type());
        if (Files::FileExists(kept[0])) {
            EXPECT_EQ(std::filesystem::file_size(kept[0]), size);
        }
        EXPECT_TRUE(run.log.Contains(Platform::LogLevel::Info, "Kept the unreadable save file as: " + kept[0].string()));
        EXPECT_EQ(Serialization::SaveNotices::Take(),
                  std::vector<Serialization::SaveNotice>{Serialization::SaveNotice::OldProgressUnreadable});
        run.host->RunFrames(1);
        // Just over the one second between saves, so a new save has been written by the time the
        // file is read.
        RunAndSave(*run.host, 1.1);
        EXPECT_TRUE(Serialization::SaveFormatters::Binary().Deserialize(Files::ReadAllBytes(file)).contains("DEBUGGING"));
        EXPECT_EQ(KeptCopies(file), kept) << "the new save leaves the kept copy alone";
    }
}

TEST_F(SaveStoreTest, OnlyTheNewestUnreadableCopiesAreKept) {
    std::vector<std::string> contents;
    // Two starts more than the limit, so the first two copies have to go. With a limit of 3, five
    // starts would write 0 to 4 and leave 2, 3 and 4.
    for (int start = 0; start < Serialization::UnreadableSaves::KeptCopies + 2; ++start) {
        contents.push_back("not a save " + std::to_string(start));
        WriteSaveFile(contents.back());
        // This run ends with the iteration, before the next bad file is written.
        FreshRun run(data.Path(), "app");
    }
    std::vector<std::string> kept;
    for (const auto& copy : KeptCopies(SaveFile()))
        kept.push_back(Files::ReadAllText(copy));
    EXPECT_EQ(kept, std::vector<std::string>(contents.end() - Serialization::UnreadableSaves::KeptCopies, contents.end()));
}

TEST_F(SaveStoreTest, TheStoreIsWrittenEverySecondWhileTheGameIsAlive) {
    StartAndReady();
    // The first save is due when a full second has passed: after 0.98 s there is none, and the
    // next 0.02 s bring it. Three more seconds then make four.
    RunAndSave(*host, 0.98);
    EXPECT_EQ(CountLines("Succesfully saved data to: " + SavePath()), 0);
    RunAndSave(*host, 0.02);
    EXPECT_EQ(CountLines("Succesfully saved data to: " + SavePath()), 1);
    for (int second = 0; second < 3; ++second)
        RunAndSave(*host, 1.0);
    EXPECT_EQ(CountLines("Succesfully saved data to: " + SavePath()), 4);
}

// A full disk: the saves fail, are counted and logged, and the file keeps the last good save; the
// fourth failure removes only our own leftover temporary files; once there is room again the next
// save writes the whole store.
TEST_F(SaveStoreTest, AFullDiskNeverCostsTheSaveFileAndTheNextSaveAfterItWritesTheStore) {
    StartAndReady();
    Recorder::Instance()->Data()->value = 5;
    RunAndSave(*host, 1.0);
    const std::string lastGood = Files::ReadAllText(SaveFile());
    const auto leftOver = SaveFile().parent_path() / ".CoreTest.data.0123456789abcdef.tmp";
    // Written after the start, since loading would clear it, and before the fault, which would
    // stop this write too.
    Files::WriteAllText(leftOver, "of a crashed save");

    // Differs from the value in the last good save, so the failing saves have something new to
    // write and the later one changes the file.
    Recorder::Instance()->Data()->value = 6;
    WriteFault full(ENOSPC);
    for (int failure = 1; failure <= 3; ++failure)
        RunAndSave(*host, 1.0);
    EXPECT_EQ(SerializationComponent::Instance()->SaveFailsAmount(), 3);
    EXPECT_TRUE(Files::FileExists(leftOver));
    RunAndSave(*host, 1.0);
    // The fourth failure sets the count back to 0 as it clears the leftovers, so the count does
    // not give the total of failures. The log still shows all four.
    EXPECT_EQ(SerializationComponent::Instance()->SaveFailsAmount(), 0);
    EXPECT_FALSE(Files::FileExists(leftOver)) << "the fourth failure clears our temporaries";
    EXPECT_EQ(Files::ReadAllText(SaveFile()), lastGood);
    EXPECT_EQ(CountLines("Failed writing to: " + SavePath() + ": "), 4);
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_TRUE(Serialization::SaveNotices::Take().empty()) << "a full disk passes";

    full.Clear();
    RunAndSave(*host, 1.0);
    // The value 6 was held in memory through the failures and reaches the file with the first save
    // after them.
    EXPECT_NE(Files::ReadAllText(SaveFile()), lastGood);
    host->Quit();
    FreshRun restart(data.Path(), "app");
    EXPECT_EQ(Recorder::Instance()->Data()->value, 7) << "C's Quit value, written by the final save";
}

TEST_F(SaveStoreTest, AReadOnlyDataFolderIsToldOnceAndTheFileStays) {
    StartAndReady();
    RunAndSave(*host, 1.0);
    const std::string saved = Files::ReadAllText(SaveFile());
    WriteFault readOnly(EROFS);
    // Nine failures go past the fourth and the eighth, where the count starts again. The player
    // must still be told only once.
    for (int second = 1; second <= 9; ++second) {
        Recorder::Instance()->Data()->value = second; // an unchanged store would not be written
        RunAndSave(*host, 1.0);
    }
    EXPECT_EQ(CountLines("Failed writing to: "), 9);
    EXPECT_EQ(Serialization::SaveNotices::Take(),
              std::vector<Serialization::SaveNotice>{Serialization::SaveNotice::ProgressNotSaved});
    EXPECT_TRUE(Files::FileExists(SaveFile()));
    readOnly.Clear();
    EXPECT_EQ(Files::ReadAllText(SaveFile()), saved);
}

TEST_F(SaveStoreTest, AFailedWriteLeavesThePreviousFileAsItWas) {
    auto formatter = std::make_shared<FlakyFormatter>();
    // Set before the start so that the whole run uses this formatter. The file then holds JSON
    // text.
    Serialization::SaveFormatters::SetBinary(formatter);
    StartAndReady();
    RunAndSave(*host, 1.0);
    const std::string saved = Files::ReadAllText(SaveFile());
    // A changed value, so that the next save has something to write and reaches the failing
    // formatter.
    Recorder::Instance()->Data()->value = 99;
    formatter->failing = true;
    RunAndSave(*host, 1.0);
    EXPECT_EQ(Files::ReadAllText(SaveFile()), saved);
    // Counts the entries of the save's folder. The single one expected is the save file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFile().parent_path()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(SaveStoreTest, TheJsonSwitchPicksTheFormRegardlessOfTheBinaryFormatter) {
    auto formatter = std::make_shared<FlakyFormatter>();
    // Failing from the start is no obstacle: the first save comes only after a second, and by then
    // the JSON form is chosen.
    formatter->failing = true;
    Serialization::SaveFormatters::SetBinary(formatter);
    StartAndReady();
    SerializationComponent::Instance()->useJson = true;
    RunAndSave(*host, 1.0);
    EXPECT_FALSE(log.Contains("Failed writing to: "));
    // Switched back within the same run, which shows that the choice is made anew at each save.
    SerializationComponent::Instance()->useJson = false;
    RunAndSave(*host, 1.0);
    EXPECT_TRUE(log.Contains("Failed writing to: "));
}

TEST_F(SaveStoreTest, ARestartReadsBackWhatTheLastRunSaved) {
    StartAndReady();
    Recorder::Instance()->Data()->value = 41;
    host->Quit(); // C's Quit then writes 7 over it, and the final save has that

    // The second run shares only the data folder with the first, so the value has to come from the
    // file.
    FreshRun restart(data.Path(), "app");
    // Finding 7 and not 41 shows that the final save comes after the components' Quit.
    EXPECT_EQ(Recorder::Instance()->Data()->value, 7);
}
