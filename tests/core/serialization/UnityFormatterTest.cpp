// The binary save form: every record of the system through the formatter and back, the classes,
// modules and .NET types the stream names, a small store byte for byte, the forms .NET may write,
// records of unknown classes, and graphs that do not fit the records.

#include "BinaryTestRecords.h"
#include "SaveRecordStandIns.h"

#include "core/serialization/JsonFormatter.h"
#include "core/serialization/UnityFormatter.h"
#include "core/serialization/UserSettings.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <thread>

using namespace Fernix;
using namespace Fernix::Testing;
namespace Nrbf = Platform::Nrbf;
using Nrbf::MakeString;
using Nrbf::Internal::RecordType;
using Nrbf::Test::StreamBuilder;
using Serialization::DataStore;
using StandIns::CurrencyData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Appended to a bare module name it gives the full library name: "Fernix.Player" + kOurs equals
// kPlayerLibrary.
const std::string kOurs = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Each test gets its own context, log capture and formatter. Tests either go through Write and
// Read, or parse the written bytes with Nrbf::Read to see what the stream itself declares, apart
// from how the formatter maps it back to records.
class UnityFormatterTest : public ::testing::Test {
protected:
    UnityFormatterTest() {
        Platform::Log::SetConsoleEnabled(false);
        StandIns::RegisterStandIns();
        Platform::TypeOf<Placement>();
    }
    std::vector<std::uint8_t> Write(const DataStore& store) const { return formatter.Serialize(store); }
    DataStore Read(const std::vector<std::uint8_t>& bytes) const { return formatter.Deserialize(bytes); }
    // Returns a fixed text when nothing is thrown, so a comparison with the expected message fails
    // and shows that the bytes loaded.
    std::string ReadError(const std::vector<std::uint8_t>& bytes) const {
        try {
            Read(bytes);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }
    // Every record with its class and every field, as the JSON form spells them.
    static std::string Json(const DataStore& store) {
        // A store holds pointers, and comparing two stores directly would compare addresses. Their
        // JSON text compares classes and values instead.
        const auto bytes = Serialization::JsonFormatter().Serialize(store);
        return {bytes.begin(), bytes.end()};
    }

    // Declared first so that it exists before the log capture and the formatter and outlives both.
    Platform::Context context;
    Platform::LogCapture log;
    External::Formatters::UnityFormatter formatter;
};

// A missing key throws from at(), and a null record is reported like one of another class. The
// reference points into the store, which must outlive it.
template <class T> const T& As(const DataStore& store, const std::string& key) {
    const auto* typed = dynamic_cast<const T*>(store.at(key).get());
    if (!typed) throw std::runtime_error(key + " holds another class");
    return *typed;
}

// Keys come in the store's own order, and the tests match that order as well as the names.
std::vector<std::string> Keys(const DataStore& store) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : store)
        keys.push_back(key);
    return keys;
}

// Looks at the parsed graph without the formatter. The pointers lead into the document, so it must
// stay alive as long as the map. Of two equal keys the later would win, and the size would fall
// short of the entry count.
std::map<std::string, const Nrbf::ClassNode*> RecordsIn(const Nrbf::Document& document) {
    std::map<std::string, const Nrbf::ClassNode*> records;
    for (const Nrbf::DictionaryEntry& entry : Nrbf::DictionaryEntries(document.Root().AsClass()))
        records[entry.key.AsString()] = &entry.value.AsClass();
    return records;
}

// "name Type" per member, as the class record declares them.
std::vector<std::string> Members(const Nrbf::ClassNode& node) {
    std::vector<std::string> members;
    for (const Nrbf::MemberInfo& member : node.Info().members)
        members.push_back(member.name + " " + member.type.Describe());
    return members;
}

// Gives one generic argument in its own brackets, as .NET type names carry it: System("Int32") is
// "[System.Int32, mscorlib, ...]".
std::string System(const char* type) {
    return std::string("[System.") + type + ", " + kMscorlib + "]";
}

} // namespace

TEST_F(UnityFormatterTest, EveryRecordOfTheSystemComesBackWithItsClassAndValues) {
    DataStore store = StandIns::FullStore();
    // Two edge cases on top of the full store: a record of the plain base class, which has no
    // fields, and a null record, which must come back as a null under its key and not vanish.
    store["Fernix.Serialization.SerializationComponent"] = std::make_shared<IDataStruct>();
    store["nothing"] = nullptr;
    EXPECT_EQ(Json(Read(Write(store))), Json(store));
}

TEST_F(UnityFormatterTest, EveryRecordIsAClassOfItsFullNameAndModuleWithItsFieldsAsDotNetTypes) {
    // Both prefixes are left open on purpose. Adding System("DateTime") and "]" to the first
    // closes it as "List`1[[System.DateTime, ...]]"; the second already holds the string key type
    // and its comma, and waits for the value type.
    const std::string list = "SystemClass:System.Collections.Generic.List`1[";
    const std::string map = "SystemClass:System.Collections.Generic.Dictionary`2[" + System("String") + ",";
    const struct {
        std::string key, className, module;
        std::vector<std::string> members;
    } forms[] = {
        {"DEBUGGING",
         "Fernix.GameSettings.ApplicationData+BoolHolder",
         "Fernix.Player",
         {"hasDebugging Primitive:Boolean"}},
        {"UserSettings",
         "Fernix.UserSettings",
         "Fernix.Player",
         {"musicVolume Primitive:Single", "sfxVolume Primitive:Single"}},
        {"Fernix.Timekeeping.TimeManager",
         "Fernix.Timekeeping.TimeManagerData",
         "Fernix.Player",
         {"appStartups " + list + System("DateTime") + "]"}},
        {"GameplayScoreModule_HIGHSCORE",
         "Fernix.Core.GameplayModules.GameplayScoreModule+HighScoreEntry",
         "Fernix.Player",
         {"score Primitive:Int32"}},
        {"GAMEPLAYSTAGEMODULE_DATA",
         "Fernix.Core.GameplayStageModule+DataHolder",
         "Fernix.Player",
         {"stageCount Primitive:Int32"}},
        {"Fernix.Currency.CurrencyManager",
         "Fernix.Currency.CurrencyData",
         "Fernix.Runtime.Currency",
         {"premiumCurrencyAmount Primitive:Int32", "normalCurrencyAmount Primitive:Int32"}},
        {"Fernix.Unlockables.UnlockablesManager",
         "Fernix.Unlockables.UnlockablesManagerData",
         "Fernix.Player.Unlockables",
         {"unlockedUnlockablesGUIDs " + list + System("String") + "]",
          "unlockablesInUse " + map + System("String") + "]",
          "unlockablesAmount " + map + System("Int32") + "]"}},
        {"Fernix.ProgressiveUnlocking.ProgressiveUnlockingComponent",
         "Fernix.ProgressiveUnlocking.ProgressiveUnlockingData",
         "Fernix.Player.ProgressiveUnlocking",
         {"unlockableGUID String", "progressPercentage Primitive:Single"}},
        {"Fernix.StageProgressionComponent.StageProgressionComponent",
         "Fernix.StageProgressionComponent.StageProgressionComponentData",
         "Fernix.StageProgression.Player",
         {"currentStage Primitive:Int32"}},
        {"Fernix.PlayerInteraction.PlayerInteractionManager",
         "Fernix.PlayerInteraction.PlayerInteractionData",
         "Fernix.Player.PlayerInteraction",
         {"lastLoginTime Primitive:DateTime", "lastDailyClaimed Primitive:DateTime",
          "dailyStreak Primitive:Int32", "lootboxCount Primitive:Int32", "hasReviewedApp Primitive:Boolean",
          "timeRequestForReviewWasDenied Primitive:DateTime",
          "reminderNotifications " + list + System("Int32") + "]"}},
        {"Fernix.Services.ServicesManager",
         "Fernix.Services.UserData",
         "Fernix.Player.Services",
         {"userId String", "uniqueID String"}},
        {"Fernix.Ads.AdsManager",
         "Fernix.Ads.AdsManagerData",
         "Fernix.Runtime.Advertisements",
         {"adsDisplayedInTotal Primitive:Int32", "removeForcedAds Primitive:Boolean"}},
        {"Fernix.Localization.LocalizationManager",
         "Fernix.Localization.LocalizationData",
         "Fernix.Runtime.Localization",
         {"activeLocalization Class:Fernix.Platform.SystemLanguage (Fernix.Platform" + kOurs + ")"}},
    };
    // Parsed with the plain NRBF reader, so the names checked are those in the bytes. A round trip
    // alone would not notice a wrong name that writer and reader share.
    const Nrbf::Document document = Nrbf::Read(Write(StandIns::FullStore()));
    EXPECT_EQ(document.Root().AsClass().Name(), "System.Collections.Generic.Dictionary`2[" +
                                                    System("String") + ",[IDataStruct, " + kPlayerLibrary +
                                                    "]]");
    const auto records = RecordsIn(document);
    // Equal sizes together with at() in the loop mean that no record is missing and none is extra.
    // A new record in FullStore needs a row in the table too.
    ASSERT_EQ(records.size(), std::size(forms));
    for (const auto& form : forms) {
        SCOPED_TRACE(form.key);
        const Nrbf::ClassNode& record = *records.at(form.key);
        EXPECT_EQ(record.Name(), form.className);
        EXPECT_EQ(record.Library(), form.module + kOurs);
        // Compared as a sequence, so the order of the fields counts as much as their names and
        // types.
        EXPECT_EQ(Members(record), form.members);
    }
}

TEST_F(UnityFormatterTest, DateTimesKeepTicksAndKindAndTheLanguageIsAnEnumerationValue) {
    const Nrbf::Document document = Nrbf::Read(Write(StandIns::FullStore()));
    const auto records = RecordsIn(document);
    const auto startups =
        Nrbf::ListItems(records.at("Fernix.Timekeeping.TimeManager")->GetClass("appStartups"));
    ASSERT_EQ(startups.size(), 3u);
    // The raw value keeps the ticks in the low 62 bits and the kind in the top two: 1 for UTC, 2
    // for local, 0 for unspecified. The shift binds tighter than the |, so only the kind is
    // shifted.
    EXPECT_EQ(startups[0].As<Nrbf::DateTime>().raw, 639330048000000000u | std::uint64_t{1} << 62); // UTC
    EXPECT_EQ(startups[1].As<Nrbf::DateTime>().raw, 639330930152500000u | std::uint64_t{2} << 62); // local
    EXPECT_EQ(startups[2].As<Nrbf::DateTime>().raw, 639332351999990000u); // unspecified

    const Nrbf::ClassNode& language =
        records.at("Fernix.Localization.LocalizationManager")->GetClass("activeLocalization");
    // .NET stores an enumeration as a value type with the single field value__, here an Int32. The
    // record's field therefore holds a small class and not a bare number.
    EXPECT_TRUE(language.IsValueType());
    EXPECT_EQ(language.Library(), "Fernix.Platform" + kOurs);
    EXPECT_THAT(Members(language), ElementsAre("value__ Primitive:Int32"));
    EXPECT_EQ(language.Get<std::int32_t>("value__"), 15) << "German";
}

// Object ids come from one running count: 1 the map, 2 its comparer, 3 the pair array, 4 the first
// pair, 5 its library, 6 its key, 7 its record, then 8 to 11 for the second entry in the same
// order. A change in the order of writing shifts these numbers and shows up here.
TEST_F(UnityFormatterTest, ASmallStoreIsWrittenByteForByteAsDotNetWritesIt) {
    auto currency = std::make_shared<CurrencyData>();
    currency->premiumCurrencyAmount = 5;
    currency->normalCurrencyAmount = 120;
    auto settings = std::make_shared<UserSettings>();
    settings->musicVolume = 0.5f;
    settings->sfxVolume = 0.25f;

    const std::string stringType = "System.String, " + kMscorlib;
    const std::string storedType = "IDataStruct, " + kPlayerLibrary;
    const std::string pairType =
        "System.Collections.Generic.KeyValuePair`2[[" + stringType + "],[" + storedType + "]]";
    const std::string comparerType =
        "System.Collections.Generic.GenericEqualityComparer`1[[" + stringType + "]]";
    StreamBuilder out;
    // The header names the root by id; the map below carries the same 1.
    out.Header(1);
    // The map: Version (two adds), its comparer, HashSize (the first prime), the pairs.
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(1);
    out.String("System.Collections.Generic.Dictionary`2[[" + stringType + "],[" + storedType + "]]");
    out.Int32(4).String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    // One tag per member comes first: 0 for a primitive, 3 for a system class. Then follow the
    // details in the same order: 8 for Int32 or the name of the class, so Version takes an 8 and
    // Comparer its type name.
    out.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).String(comparerType).Byte(8).String(pairType + "[]");
    // The values follow in member order: Version 2, a reference to object 2, HashSize 3, a
    // reference to object 3. The second 3 of each pair is thus a count in one place and an id in
    // the other.
    out.Int32(2)
        .Record(RecordType::MemberReference)
        .Int32(2)
        .Int32(3)
        .Record(RecordType::MemberReference)
        .Int32(3);
    // The comparer has no fields; its record is only an id, a name and a member count of zero.
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(2).String(comparerType).Int32(0);
    // Array 3 has one dimension and two elements, and the two pairs must follow directly because
    // value types are written in place and not by reference.
    out.Record(RecordType::BinaryArray).Int32(3).Byte(0).Int32(1).Int32(2).Byte(3).String(pairType);
    // The first pair, a value type: the library its value needs, then the value's own class as the member
    // type.
    out.Record(RecordType::BinaryLibrary).Int32(5).String(kCurrencyLibrary);
    // A value type takes its id from the same count but is written negative: the fourth object
    // becomes -4.
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(-4).String(pairType).Int32(2);
    // The key is tagged as a string, the value as a class with its name and library id. The name
    // is that of the record actually held, not the declared IDataStruct.
    out.String("key").String("value").Byte(1).Byte(4).String("Fernix.Currency.CurrencyData").Int32(5);
    out.Record(RecordType::BinaryObjectString).Int32(6).String("Fernix.Currency.CurrencyManager");
    // A forward reference: object 7 is written only after both pairs are done, so a reader must
    // hold it open until then.
    out.Record(RecordType::MemberReference).Int32(7);
    // The second pair reuses the first one's metadata although its value is of another class.
    out.Record(RecordType::BinaryLibrary).Int32(9).String(kPlayerLibrary);
    // Only two numbers: the pair's own id -8 and the id -4 of the record whose names and types it
    // borrows. Its member values follow straight after.
    out.Record(RecordType::ClassWithId).Int32(-8).Int32(-4);
    out.Record(RecordType::BinaryObjectString).Int32(10).String("UserSettings");
    out.Record(RecordType::MemberReference).Int32(11);
    // The records, in the order they were referenced.
    out.Record(RecordType::ClassWithMembersAndTypes).Int32(7).String("Fernix.Currency.CurrencyData").Int32(2);
    out.String("premiumCurrencyAmount")
        .String("normalCurrencyAmount")
        .Byte(0)
        .Byte(0)
        .Byte(8)
        .Byte(8)
        .Int32(5);
    out.Int32(5).Int32(120);
    out.Record(RecordType::ClassWithMembersAndTypes).Int32(11).String("Fernix.UserSettings").Int32(2);
    out.String("musicVolume").String("sfxVolume").Byte(0).Byte(0).Byte(11).Byte(11).Int32(9);
    // The builder is given the bit pattern of each float as an Int32, which puts the same four
    // bytes in the stream as a Single: 0.5f is 0x3F000000.
    out.Int32(std::bit_cast<std::int32_t>(0.5f)).Int32(std::bit_cast<std::int32_t>(0.25f));
    out.End();

    // The expected stream has the currency entry first because the store hands its keys out in
    // that order, whatever order they are listed in here.
    const DataStore store{{"Fernix.Currency.CurrencyManager", currency}, {"UserSettings", settings}};
    // An empty text means equal streams; otherwise it describes the difference, which is easier to
    // follow than two dumped byte vectors.
    EXPECT_EQ(Nrbf::Test::DescribeDifference(Write(store), out.Bytes()), "");
}

// Dictionary<string, Fernix.Currency.CurrencyData> with two entries, laid out as the .NET formatter's
// source lays it out: the value declared with the record's own class, the second pair a ClassWithId.
TEST_F(UnityFormatterTest, ADictionaryOfOneRecordClassAsDotNetWritesItLoads) {
    const std::string stringType = "System.String, " + kMscorlib;
    // The only change from our own form is the declared value type: the record class itself in
    // place of IDataStruct. The reader has to accept a map declared this way.
    const std::string valueType = "Fernix.Currency.CurrencyData, " + kCurrencyLibrary;
    const std::string pairType =
        "System.Collections.Generic.KeyValuePair`2[[" + stringType + "],[" + valueType + "]]";
    const std::string comparerType =
        "System.Collections.Generic.GenericEqualityComparer`1[[" + stringType + "]]";
    StreamBuilder out;
    out.Header(1);
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(1);
    out.String("System.Collections.Generic.Dictionary`2[[" + stringType + "],[" + valueType + "]]");
    out.Int32(4).String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    out.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).String(comparerType).Byte(8).String(pairType + "[]");
    out.Int32(2)
        .Record(RecordType::MemberReference)
        .Int32(2)
        .Int32(3)
        .Record(RecordType::MemberReference)
        .Int32(3);
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(2).String(comparerType).Int32(0);
    out.Record(RecordType::BinaryArray).Int32(3).Byte(0).Int32(1).Int32(2).Byte(3).String(pairType);
    out.Record(RecordType::BinaryLibrary).Int32(5).String(kCurrencyLibrary);
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(-4).String(pairType).Int32(2);
    out.String("key").String("value").Byte(1).Byte(4).String("Fernix.Currency.CurrencyData").Int32(5);
    out.Record(RecordType::BinaryObjectString)
        .Int32(6)
        .String("k1")
        .Record(RecordType::MemberReference)
        .Int32(7);
    // No library stands before this pair, since both records share number 5. The ids therefore run
    // 9 and 10 here, where the two-library stream above has 10 and 11.
    out.Record(RecordType::ClassWithId).Int32(-8).Int32(-4);
    out.Record(RecordType::BinaryObjectString)
        .Int32(9)
        .String("k2")
        .Record(RecordType::MemberReference)
        .Int32(10);
    out.Record(RecordType::ClassWithMembersAndTypes).Int32(7).String("Fernix.Currency.CurrencyData").Int32(2);
    out.String("premiumCurrencyAmount")
        .String("normalCurrencyAmount")
        .Byte(0)
        .Byte(0)
        .Byte(8)
        .Byte(8)
        .Int32(5);
    out.Int32(10).Int32(20);
    // The second record borrows the metadata of object 7, so only its values follow: 30 premium
    // and 40 normal.
    out.Record(RecordType::ClassWithId).Int32(10).Int32(7).Int32(30).Int32(40);
    out.End();

    const DataStore store = Read(out.Bytes());
    EXPECT_THAT(Keys(store), ElementsAre("k1", "k2"));
    // One field is taken from each record, the second of k1 and the first of k2, so swapped
    // records or swapped fields would both be noticed.
    EXPECT_EQ(As<CurrencyData>(store, "k1").normalCurrencyAmount, 20);
    EXPECT_EQ(As<CurrencyData>(store, "k2").premiumCurrencyAmount, 30);
}

// Untyped class records with boxed primitives, an object array of pairs, a null record, a string
// referenced a second time, and a library declared between records: .NET may write all of them.
TEST_F(UnityFormatterTest, RecordFormsOurWriterDoesNotUseLoad) {
    const std::string stringType = "System.String, " + kMscorlib;
    const std::string storedType = "IDataStruct, " + kPlayerLibrary;
    StreamBuilder out;
    out.Header(1);
    // This form lists member names without types, so the values below must say for themselves what
    // they are.
    out.Record(RecordType::SystemClassWithMembers).Int32(1);
    out.String("System.Collections.Generic.Dictionary`2[[" + stringType + "],[" + storedType + "]]");
    out.Int32(4).String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    // With no declared type, an Int32 comes boxed: the tag 8, then the value. References need no
    // such wrapping.
    out.Record(RecordType::MemberPrimitiveTyped)
        .Byte(8)
        .Int32(2)
        .Record(RecordType::MemberReference)
        .Int32(2);
    out.Record(RecordType::MemberPrimitiveTyped)
        .Byte(8)
        .Int32(3)
        .Record(RecordType::MemberReference)
        .Int32(3);
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(2);
    out.String("System.Collections.Generic.GenericEqualityComparer`1[[" + stringType + "]]").Int32(0);
    // Elements of this array are declared as plain objects, so the reader learns that they are
    // pairs only from the records that follow.
    out.Record(RecordType::ArraySingleObject).Int32(3).Int32(2);
    out.Record(RecordType::SystemClassWithMembers).Int32(-4);
    out.String("System.Collections.Generic.KeyValuePair`2[[" + stringType + "],[" + storedType + "]]");
    out.Int32(2).String("key").String("value");
    out.Record(RecordType::BinaryObjectString).Int32(5).String("Fernix.Services.ServicesManager");
    out.Record(RecordType::MemberReference).Int32(6);
    // Borrowing metadata works for untyped classes too; only the names from -4 are reused, as it
    // holds no types.
    out.Record(RecordType::ClassWithId).Int32(-7).Int32(-4);
    out.Record(RecordType::BinaryObjectString).Int32(8).String("empty");
    // Stands where the value of "empty" belongs, so the key stays and its record is null.
    out.Record(RecordType::ObjectNull);
    // Declared between two complete records, just ahead of the class that names id 9, and not
    // inside the pair that refers to that class.
    out.Record(RecordType::BinaryLibrary).Int32(9).String("Fernix.Player.Services" + kOurs);
    out.Record(RecordType::ClassWithMembers).Int32(6).String("Fernix.Services.UserData");
    out.Int32(2).String("userId").String("uniqueID").Int32(9);
    out.Record(RecordType::BinaryObjectString).Int32(10).String("same");
    // uniqueID points back at string 10, the one just stored for userId, and both fields must end
    // up with its text.
    out.Record(RecordType::MemberReference).Int32(10);
    out.End();

    const DataStore store = Read(out.Bytes());
    EXPECT_THAT(Keys(store), ElementsAre("Fernix.Services.ServicesManager", "empty"));
    EXPECT_EQ(store.at("empty"), nullptr);
    const auto& user = As<StandIns::UserData>(store, "Fernix.Services.ServicesManager");
    EXPECT_EQ(user.userId, "same");
    EXPECT_EQ(user.uniqueID, "same");
}

TEST_F(UnityFormatterTest, RecordsOfUnknownClassesOrModulesAreLeftOutAndTheRestLoads) {
    const std::string gone = "Fernix.Gone" + kOurs;
    // A Placement as an older or newer class might have saved it: only two of its fields are
    // present. Loading must accept the gaps.
    const auto placementInfo = std::make_shared<const Nrbf::ClassInfo>(
        Nrbf::ClassInfo{"CoreTest.Placement",
                        "CoreTests" + kOurs,
                        {{"inner", Nrbf::TypeInfo::Class("IDataStruct", kPlayerLibrary)},
                         {"count", Nrbf::TypeInfo::Primitive(Nrbf::PrimitiveType::Int32)}}});
    // The unknown record sits inside a known one here. The formatter should drop just that inner
    // value and keep its owner.
    const auto placement = std::make_shared<Nrbf::ClassNode>(
        placementInfo, std::vector<Nrbf::Value>{IntRecord("Fernix.Gone.OldData", gone, {{"a", 1}}), 3});
    // One entry that loads, one of an unknown class, one of a known class name in an unknown
    // module, and one that is known but holds an unknown record. The module counts as part of a
    // class's identity, so "moved" is not taken for currency.
    const auto bytes = StoreStream({
        {MakeString("Fernix.Currency.CurrencyManager"),
         IntRecord("Fernix.Currency.CurrencyData", kCurrencyLibrary,
                   {{"premiumCurrencyAmount", 3}, {"normalCurrencyAmount", 4}})},
        {MakeString("gone"), IntRecord("Fernix.Gone.OldData", gone, {{"a", 1}})},
        {MakeString("moved"), IntRecord("Fernix.Currency.CurrencyData", "Fernix.Old.Currency" + kOurs,
                                        {{"premiumCurrencyAmount", 9}})},
        {MakeString("placement"), placement},
    });

    const DataStore store = Read(bytes);
    EXPECT_THAT(Keys(store), ElementsAre("Fernix.Currency.CurrencyManager", "placement"));
    EXPECT_EQ(As<CurrencyData>(store, "Fernix.Currency.CurrencyManager").normalCurrencyAmount, 4);
    // The inner record became null, while the count that stands after it in the same record was
    // still read. Skipping a value must not disturb its neighbours.
    EXPECT_EQ(As<Placement>(store, "placement").inner, nullptr);
    EXPECT_EQ(As<Placement>(store, "placement").count, 3);
    // Leaving a record out is not silent: the warning names both class and module, which is what
    // tells "moved" from the currency record that loaded.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                             "class Fernix.Currency.CurrencyData of Fernix.Old.Currency"));
}

TEST_F(UnityFormatterTest, VectorsAndRotationsGoThroughTheirSurrogates) {
    auto inner = std::make_shared<CurrencyData>();
    inner->normalCurrencyAmount = 2;
    auto placement = std::make_shared<Placement>();
    placement->position = {1.5f, -2.0f, 3.25f};
    placement->rotation = {0.1f, 0.2f, 0.3f, 0.9f};
    placement->path = {{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}};
    placement->inner = inner;
    placement->count = 9;
    const DataStore store{{"placement", placement}};
    const auto bytes = Write(store);
    // Covers the list of vectors as well, which the checks on the parsed graph below do not look
    // at.
    EXPECT_EQ(Json(Read(bytes)), Json(store));

    const Nrbf::Document document = Nrbf::Read(bytes);
    // The reference leads into document, so the document is kept in a variable for the rest of the
    // test.
    const Nrbf::ClassNode& written = *RecordsIn(document).at("placement");
    const Nrbf::ClassNode& position = written.GetClass("position");
    // Like a .NET struct, the vector is a value type with its three floats as members, under a
    // library of its own and not that of the record holding it.
    EXPECT_TRUE(position.IsValueType());
    EXPECT_EQ(position.Name(), "Fernix.Platform.Vector3");
    EXPECT_EQ(position.Library(), "Fernix.Platform" + kOurs);
    EXPECT_THAT(Members(position),
                ElementsAre("x Primitive:Single", "y Primitive:Single", "z Primitive:Single"));
    EXPECT_EQ(position.Get<float>("y"), -2.0f);
    const Nrbf::ClassNode& rotation = written.GetClass("rotation");
    EXPECT_EQ(rotation.Name(), "Fernix.Platform.Quaternion");
    EXPECT_THAT(Members(rotation), ElementsAre("x Primitive:Single", "y Primitive:Single",
                                               "z Primitive:Single", "w Primitive:Single"));
    EXPECT_EQ(rotation.Get<float>("w"), 0.9f);
}

TEST_F(UnityFormatterTest, AGraphThatDoesNotFitTheRecordsIsOneErrorSayingWhere) {
    Nrbf::FrameworkBuilder builder;
    // Builds a node of the given class with a single member, where the declared type and the
    // actual value may disagree; that is how the misfits below are made.
    auto record = [](const std::string& className, const std::string& library, const std::string& member,
                     Nrbf::TypeInfo type, Nrbf::Value value, bool valueType = false) {
        auto info =
            std::make_shared<const Nrbf::ClassInfo>(Nrbf::ClassInfo{className, library, {{member, type}}});
        return std::make_shared<Nrbf::ClassNode>(info, std::vector<Nrbf::Value>{std::move(value)}, valueType);
    };
    const auto listOfInts = builder.List(Nrbf::ClrType::Of(Nrbf::PrimitiveType::Int32), {5});
    // The class name is right, but the member is called "other" instead of value__, so the number
    // 3 cannot be found.
    const auto notAnEnum = record("Fernix.Platform.SystemLanguage", "Fernix.Platform" + kOurs, "other",
                                  Nrbf::TypeInfo::Primitive(Nrbf::PrimitiveType::Int32), 3, true);
    // A record that holds itself.
    const auto selfHolder = record("CoreTest.Placement", "CoreTests" + kOurs, "inner",
                                   Nrbf::TypeInfo::Class("CoreTest.Placement", "CoreTests" + kOurs), nullptr);
    // The link is made after construction because a node cannot be handed to its own constructor.
    // From here the node owns itself through a shared pointer.
    selfHolder->SetMember("inner", selfHolder);
    // The stream has to be taken while the loop is still whole, before the links are cut.
    const auto selfHolderStream = StoreStream({{MakeString("self"), selfHolder}});
    // Without this the reference count would not reach zero and the node would leak.
    Nrbf::CutLinks(std::vector<Nrbf::NodePtr>{selfHolder});

    // Each row pairs a stream with the part of the message that must appear. Messages say where
    // the misfit lies: the record's key, then the field, then the index in a list, as in
    // "u".unlockedUnlockablesGUIDs[0]. A repeated key is an error, not a case of the last one
    // winning, and the record that holds itself is stopped by the limit on nesting.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::string message;
    } defects[] = {
        {Nrbf::Write(builder.List(Nrbf::ClrType::String(), {MakeString("a")})),
         "holds no store: NRBF: expected a Dictionary`2"},
        {Nrbf::Write(MakeString("text")), "holds String, not a Dictionary<string, IDataStruct>"},
        {StoreStream({{MakeString("k"), MakeString("v")}}),
         R"(the record under "k": expected a record, found String)"},
        {StoreStream({{MakeString("k"), listOfInts}}),
         "the record under \"k\": system class System.Collections.Generic.List`1"},
        {StoreStream({{MakeString("k"), IntRecord("Fernix.Platform.SystemLanguage", "Fernix.Platform" + kOurs,
                                                  {{"value__", 3}})}}),
         "class Fernix.Platform.SystemLanguage does not derive from IDataStruct"},
        {StoreStream({{MakeString("Fernix.Currency.CurrencyManager"),
                       record("Fernix.Currency.CurrencyData", kCurrencyLibrary, "premiumCurrencyAmount",
                              Nrbf::TypeInfo::String(), MakeString("5"))}}),
         R"("Fernix.Currency.CurrencyManager".premiumCurrencyAmount: expected Int32, found String)"},
        {StoreStream(
             {{MakeString("u"),
               record("Fernix.Unlockables.UnlockablesManagerData", "Fernix.Player.Unlockables" + kOurs,
                      "unlockedUnlockablesGUIDs",
                      Nrbf::ListType(Nrbf::ClrType::Of(Nrbf::PrimitiveType::Int32)).slot, listOfInts)}}),
         R"("u".unlockedUnlockablesGUIDs[0]: expected a string, found Int32)"},
        {StoreStream({{MakeString("l"),
                       record("Fernix.Localization.LocalizationData", "Fernix.Runtime.Localization" + kOurs,
                              "activeLocalization",
                              Nrbf::TypeInfo::Class(notAnEnum->Name(), notAnEnum->Library()), notAnEnum)}}),
         R"("l".activeLocalization: enumeration value Fernix.Platform.SystemLanguage has no member value__)"},
        {StoreStream({{MakeString("k"), IntRecord("Fernix.Currency.CurrencyData", kCurrencyLibrary, {})},
                      {MakeString("k"), IntRecord("Fernix.Currency.CurrencyData", kCurrencyLibrary, {})}}),
         R"(the record under "k": the key appears twice)"},
        {selfHolderStream, "values nest more than 64 deep"},
    };
    for (const auto& defect : defects) {
        // Names the row in any failure; the loop goes on, so one run reports each row that fails.
        SCOPED_TRACE(defect.message);
        EXPECT_THAT(ReadError(defect.bytes), HasSubstr(defect.message));
    }
}

TEST_F(UnityFormatterTest, ARecordClassWithoutAModuleCannotBeWritten) {
    // The stream must name a library for every record class outside the system ones, so a class
    // that names none is refused with std::invalid_argument instead of being written under a
    // made-up name.
    const DataStore store{{"k", std::make_shared<Moduleless>()}};
    EXPECT_THAT([&] { Write(store); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("module of CoreTest.Moduleless")));
}

// The formatter keeps what it learnt of the types from one save to the next, never the objects: the
// same store changed since, or another store, comes out as a new formatter writes it, after a failed
// save too.
TEST_F(UnityFormatterTest, EachSaveIsWrittenAsAFreshFormatterWritesIt) {
    auto currency = std::make_shared<CurrencyData>();
    // The store is const, but it shares the record with currency; changes made through that
    // pointer below alter what the next save of it must contain.
    const DataStore small{{"Fernix.Currency.CurrencyManager", currency},
                          {"Fernix.Serialization.SerializationComponent", std::make_shared<IDataStruct>()}};
    // A new formatter for each call, so nothing learnt earlier can colour the expected bytes.
    const auto fresh = [](const DataStore& store) {
        return External::Formatters::UnityFormatter().Serialize(store);
    };
    // The large store goes first so that the shared formatter already knows many types when the
    // small one is written. Left-over ids or libraries would then show up in the small stream.
    EXPECT_EQ(Write(StandIns::FullStore()), fresh(StandIns::FullStore()));
    EXPECT_EQ(Write(small), fresh(small));
    currency->normalCurrencyAmount = 7;
    EXPECT_EQ(Write(small), fresh(small));
    // This save fails partway on purpose; the next two must not carry anything over from it.
    EXPECT_THROW(Write(DataStore{{"k", std::make_shared<Moduleless>()}}), std::invalid_argument);
    currency->premiumCurrencyAmount = 3;
    EXPECT_EQ(Write(small), fresh(small));
    EXPECT_EQ(Write(StandIns::FullStore()), fresh(StandIns::FullStore()));
}

// A save takes the records on the game's thread and makes the stream on the writer's, while the
// game goes on changing the records and saving again.
TEST_F(UnityFormatterTest, BytesMadeLaterAreThoseOfTheStoreWhenItWasTaken) {
    auto currency = std::make_shared<CurrencyData>();
    currency->normalCurrencyAmount = 5;
    DataStore store{{"Fernix.Currency.CurrencyManager", currency}};
    const std::vector<std::uint8_t> withFive = Write(store);
    // The values must be taken during this call. What comes back is a function that makes the
    // bytes when it is run.
    const auto later = formatter.SerializeLater(store);

    // The store shares this record, so both the changed amount and the key added below would reach
    // the later bytes if the function still looked at the live store.
    currency->normalCurrencyAmount = 9;
    store["Fernix.Serialization.SerializationComponent"] = std::make_shared<IDataStruct>();
    std::vector<std::uint8_t> madeLater;
    // The thread makes the earlier bytes while this one saves again through the same formatter, so
    // the two must not share state that either of them changes.
    std::thread writerThread([&] { madeLater = later(); });
    const std::vector<std::uint8_t> withNine = Write(store);
    // Joined before madeLater is read, since the thread writes it without a lock.
    writerThread.join();

    EXPECT_EQ(madeLater, withFive);
    EXPECT_EQ(withNine, External::Formatters::UnityFormatter().Serialize(store));
    // Guards the test itself: if both stores gave the same bytes, the first comparison would prove
    // nothing.
    EXPECT_NE(withNine, withFive);
}
