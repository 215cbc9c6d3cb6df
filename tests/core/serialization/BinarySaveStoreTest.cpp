// The store in its default, binary form end to end: a headless run writes the binary file, a restart
// reads it back, and a damaged file is one error after which the game starts from defaults.

#include "../support/CoreTest.h"
#include "SaveRecordStandIns.h"

#include "core/serialization/SaveFormatters.h"
#include "core/serialization/SerializationComponent.h"
#include "platform/files/Files.h"
#include "platform/nrbf/NrbfCollections.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Fernix;
using namespace Fernix::Testing;
using Platform::Files;
using Serialization::SerializationComponent;

namespace {

class BinarySaveStoreTest : public CoreTest {
protected:
    // Must come before any save is read: a record whose class is not known by name is left out of
    // the loaded store.
    BinarySaveStoreTest() { StandIns::RegisterStandIns(); }

    static std::shared_ptr<StandIns::CurrencyData> Currency(int premium, int normal) {
        auto record = std::make_shared<StandIns::CurrencyData>();
        record->premiumCurrencyAmount = premium;
        record->normalCurrencyAmount = normal;
        return record;
    }
    static std::vector<std::uint8_t> Binary(const Serialization::DataStore& store) {
        return Serialization::SaveFormatters::Binary().Serialize(store);
    }
    // Counts only error lines that name this save path, so other errors in the log do not disturb
    // the count.
    long ReadFailures(const Platform::LogCapture& capture) const {
        return std::ranges::count_if(capture.Lines(), [&](const Platform::LogLine& line) {
            return line.level == Platform::LogLevel::Error &&
                   line.text.starts_with("Failed reading from: " + SavePath() + ": ");
        });
    }
};

} // namespace

TEST_F(BinarySaveStoreTest, AHeadlessRunWritesTheBinaryFormAndARestartReadsItBack) {
    StartHost("app").RunFrames(1);
    // Added before the save below, so the restart has a record to find that no default could
    // supply.
    SerializationComponent::AddData("Fernix.Currency.CurrencyManager", Currency(35, 4810));
    RunAndSave(*host, 1.0);
    {
        const Platform::Nrbf::Document saved = Platform::Nrbf::Read(Files::ReadAllBytes(SaveFile()));
        const Platform::Nrbf::ClassNode& root = saved.Root().AsClass();
        EXPECT_THAT(root.Name(), ::testing::StartsWith("System.Collections.Generic.Dictionary`2"));
        EXPECT_THAT(root.Name(), ::testing::HasSubstr("[IDataStruct, Fernix.Player, Version=0.0.0.0"));
        EXPECT_EQ(Platform::Nrbf::DictionaryEntries(root).size(), SerializationComponent::Data()->size());
    }
    // The file is inspected before Quit, and Quit must precede the restart: the value 7 expected
    // at the end is written during it.
    host->Quit();

    FreshRun restart(data.Path(), "app");
    EXPECT_TRUE(
        restart.log.Contains(Platform::LogLevel::Info, "Succesfully loaded data from: " + SavePath()));
    // A record of another class gives null here, and the ASSERT ends the test before it is
    // dereferenced.
    const auto* currency = dynamic_cast<const StandIns::CurrencyData*>(
        SerializationComponent::Data()->at("Fernix.Currency.CurrencyManager").get());
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->normalCurrencyAmount, 4810);
    EXPECT_EQ(Recorder::Instance()->Data()->value, 7) << "what C wrote in its Quit";
}

TEST_F(BinarySaveStoreTest, ADamagedFileIsOneErrorAndTheGameStartsFromDefaults) {
    namespace Nrbf = Platform::Nrbf;
    const std::vector<std::uint8_t> good = Binary({{"Fernix.Currency.CurrencyManager", Currency(1, 2)}});
    std::vector<std::uint8_t> flipped = good;
    // Byte 0 is the record type and bytes 1 to 4 the root id, low byte first: 1 ^ 0x80 = 129.
    flipped[1] ^= 0x80; // the header names root object 129, which the stream does not hold
    Nrbf::FrameworkBuilder builder;
    // Three kinds of damage: a stream cut short by ten bytes, one whose root cannot be found, and
    // a well-formed one holding a list of strings.
    const std::vector<std::uint8_t> damaged[] = {
        {good.begin(), good.end() - 10},
        flipped,
        Nrbf::Write(builder.List(Nrbf::ClrType::String(), {Nrbf::MakeString("a")})), // a stream, but no store
    };
    for (const std::vector<std::uint8_t>& bytes : damaged) {
        Files::CreateFolder(SaveFile().parent_path());
        // Written before FreshRun is made, because the save is read while that run starts; the
        // error is already in its log on the next line.
        Files::WriteAllBytes(SaveFile(), bytes);
        FreshRun run(data.Path(), "app");
        EXPECT_EQ(ReadFailures(run.log), 1);
        // The damaged bytes came from a store with this key, so its absence shows that nothing of
        // a failed read is kept.
        EXPECT_FALSE(SerializationComponent::Data()->contains("Fernix.Currency.CurrencyManager"));
        run.host->RunFrames(1);
        RunAndSave(*run.host, 1.1);
        // Deserialize throws on a damaged file, so getting as far as the key check already proves
        // the bytes were replaced.
        EXPECT_TRUE(Serialization::SaveFormatters::Binary()
                        .Deserialize(Files::ReadAllBytes(SaveFile()))
                        .contains("DEBUGGING"))
            << "the next save overwrites the damaged file";
    }
}
