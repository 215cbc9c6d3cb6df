// The JSON form of the store: every value kind a record holds, the class recorded per record, and
// the defects reading must refuse.

#include "core/serialization/JsonFormatter.h"
#include "core/serialization/UserSettings.h"
#include "core/settings/ApplicationData.h"
#include "core/timekeeping/TimeManagerData.h"
#include "platform/content/ContentError.h"
#include "platform/context/Context.h"
#include "platform/datetime/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace Fernix;
using Platform::DateTime;
using Platform::DateTimeKind;
using Serialization::DataStore;
using Serialization::JsonFormatter;

namespace {

// The tests use Epic, the last value, because a record whose rarity was lost would come back with
// the default Common and fail the comparison.
enum class Rarity { Common = 0, Rare = 1, Epic = 2 };
void Describe(Platform::TypeBuilder<Rarity>& t) {
    t.Name("CoreTest.Rarity")
        .Value("Common", Rarity::Common)
        .Value("Rare", Rarity::Rare)
        .Value("Epic", Rarity::Epic);
}

// Holds one field for each kind of value the round trip must carry: a 64-bit integer, a double, a
// string, a list, a map with string keys, an enumeration and a nested record. Each default differs
// from the value the test sets, so a field missing from Describe or from the text shows up as a
// mismatch.
class RichRecord : public IDataStruct {
    FERNIX_REFLECTED(RichRecord)
public:
    std::int64_t big = 0;
    double exact = 0.0;
    std::string text;
    std::vector<std::string> names;
    std::map<std::string, int> amounts;
    Rarity rarity = Rarity::Common;
    // Declared as the base class, so the concrete class has to travel in the text for the nested
    // record to be rebuilt as what it was.
    std::shared_ptr<IDataStruct> inner;
    static void Describe(Platform::TypeBuilder<RichRecord>& t) {
        t.Name("CoreTest.RichRecord").Base<IDataStruct>();
        t.Field("big", &RichRecord::big).Field("exact", &RichRecord::exact).Field("text", &RichRecord::text);
        t.Field("names", &RichRecord::names)
            .Field("amounts", &RichRecord::amounts)
            .Field("rarity", &RichRecord::rarity);
        t.Field("inner", &RichRecord::inner);
    }
};

class JsonFormatterTest : public ::testing::Test {
protected:
    // The results are dropped: the calls are made for their effect of having each class looked up
    // before any test reads a text that names it.
    JsonFormatterTest() {
        Platform::TypeOf<RichRecord>();
        Platform::TypeOf<UserSettings>();
        Platform::TypeOf<GameSettings::ApplicationData::BoolHolder>();
        Platform::TypeOf<Timekeeping::TimeManagerData>();
    }
    // Built from the two ends of the byte range, so the length is kept and a zero byte would not
    // cut the text short.
    static std::string Text(const DataStore& store) {
        const auto bytes = JsonFormatter().Serialize(store);
        return {bytes.begin(), bytes.end()};
    }
    // The span only views the characters of text and copies nothing. A temporary argument is fine,
    // as in Read(Text(store)), because it lives until the whole call has returned its store.
    static DataStore Read(const std::string& text) {
        return JsonFormatter().Deserialize(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    // As a member it is constructed before the constructor's body runs, so the type lookups there
    // already have a context.
    Platform::Context context;
};

// A missing key throws std::out_of_range from at(), while a null entry fails the cast and is
// reported like a wrong class. The reference points into the record the store holds, so the store
// must outlive it.
template <class T> const T& As(const DataStore& store, const std::string& key) {
    const auto* typed = dynamic_cast<const T*>(store.at(key).get());
    if (!typed) throw std::runtime_error(key + " holds another class");
    return *typed;
}

} // namespace

TEST_F(JsonFormatterTest, EveryRecordComesBackWithItsClassAndValues) {
    auto settings = std::make_shared<UserSettings>();
    settings->musicVolume = 0.1f;
    auto flag = std::make_shared<GameSettings::ApplicationData::BoolHolder>();
    flag->hasDebugging = true;
    auto times = std::make_shared<Timekeeping::TimeManagerData>();
    // The first date carries milliseconds and a kind, the second neither, so both the full and the
    // plain form go through the text.
    times->appStartups = {DateTime(2026, 12, 18, 1, 30, 0, 250, DateTimeKind::Utc),
                          DateTime(2027, 1, 2, 3, 4, 5)};
    auto rich = std::make_shared<RichRecord>();
    // 2 to the 40th is 1099511627776, which does not fit in 32 bits, so a narrowed integer would
    // be noticed.
    rich->big = 1LL << 40;
    // 0.1 has no exact binary form; passed through a float it would return as about 0.10000000149
    // and differ from the double.
    rich->exact = 0.1;
    // The quotation mark has to be escaped in JSON, and the last letter lies outside ASCII.
    rich->text = "quote \" and ü";
    rich->names = {"a", "b"};
    rich->amounts = {{"coins", 5}, {"gems", -2}};
    rich->rarity = Rarity::Epic;
    // The same object is also stored under DEBUGGING. Only the class of the nested one is checked
    // afterwards, not whether the two are still one object.
    rich->inner = flag;
    const DataStore store{{"UserSettings", settings},
                          {"DEBUGGING", flag},
                          {"Fernix.Timekeeping.TimeManager", times},
                          {"rich", rich},
                          {"nothing", nullptr}};

    const DataStore read = Read(Text(store));

    EXPECT_EQ(As<UserSettings>(read, "UserSettings").musicVolume, 0.1f);
    // Never set above, so this is the default value making the trip as well.
    EXPECT_EQ(As<UserSettings>(read, "UserSettings").sfxVolume, 1.0f);
    EXPECT_TRUE(As<GameSettings::ApplicationData::BoolHolder>(read, "DEBUGGING").hasDebugging);
    EXPECT_EQ(As<Timekeeping::TimeManagerData>(read, "Fernix.Timekeeping.TimeManager").appStartups,
              times->appStartups);
    // Checked separately, so the test does not depend on whether comparing two dates looks at
    // their kind.
    EXPECT_EQ(As<Timekeeping::TimeManagerData>(read, "Fernix.Timekeeping.TimeManager").appStartups[0].Kind(),
              DateTimeKind::Utc);
    const auto& back = As<RichRecord>(read, "rich");
    EXPECT_EQ(back.big, rich->big);
    EXPECT_EQ(back.exact, 0.1);
    EXPECT_EQ(back.text, rich->text);
    EXPECT_EQ(back.names, rich->names);
    EXPECT_EQ(back.amounts, rich->amounts);
    EXPECT_EQ(back.rarity, Rarity::Epic);
    ASSERT_NE(dynamic_cast<const GameSettings::ApplicationData::BoolHolder*>(back.inner.get()), nullptr);
    // at() throws for an absent key, so a null entry has to be written and read back as null
    // rather than left out.
    EXPECT_EQ(read.at("nothing"), nullptr);
}

TEST_F(JsonFormatterTest, EachRecordNamesItsClassAndFloatsKeepTheirShortForm) {
    auto settings = std::make_shared<UserSettings>();
    settings->musicVolume = 0.1f;
    // Compares the whole text, which pins down the layout too: no spaces, $type ahead of the
    // fields, 0.1 without the extra digits of its float value, and 1.0 keeping its fraction.
    EXPECT_EQ(Text({{"UserSettings", settings}}),
              R"({"UserSettings":{"$type":"Fernix.UserSettings","musicVolume":0.1,"sfxVolume":1.0}})");
}

TEST_F(JsonFormatterTest, FieldsARecordNoLongerHasAreIgnored) {
    // The unknown field holds an array, so skipping it means passing over a complete nested value,
    // not just one token.
    const DataStore read =
        Read(R"({"UserSettings": {"$type": "Fernix.UserSettings", "sfxVolume": 0.5, "gone": [1]}})");
    EXPECT_EQ(As<UserSettings>(read, "UserSettings").sfxVolume, 0.5f);
}

TEST_F(JsonFormatterTest, TextThatHoldsNoStoreIsRefusedWithThePlaceOfTheDefect) {
    // Pairs a text with a fragment its error message must contain. The first two are wrong as a
    // whole; the others name the path to the defect or the class that was refused, and
    // /k/musicVolume shows that the path reaches down to a single field.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "malformed JSON"},
        {"[]", "expected an object"},
        {R"({"k": 5})", "/k"},
        {R"({"k": {"$type": "No.Such.Record"}})", "No.Such.Record"},
        {R"({"k": {"$type": "Fernix.Core.GameplayObject"}})", "derived from IDataStruct"},
        {R"({"k": {"$type": "Fernix.UserSettings", "musicVolume": "loud"}})", "/k/musicVolume"},
    };
    for (const auto& [text, problem] : cases) {
        // Only ContentError is caught; an exception of another type leaves the test and fails it.
        // ADD_FAILURE runs only when Read returns normally, and it lets the remaining cases go on.
        try {
            Read(text);
            ADD_FAILURE() << text << " was read";
        } catch (const Platform::ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(problem)) << text;
        }
    }
}
