// List`1, Dictionary`2 and enums built as .NET lays them out, checked against streams .NET wrote
// and against the dictionary layout derived from its formatter.

#include "platform/nrbf/NrbfCollections.h"
#include "NrbfTestSupport.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform::Nrbf;
using namespace Fernix::Platform::Nrbf::Test;
using Internal::RecordType;

namespace {

const std::string kCurrencyLibrary =
    "Fernix.Runtime.Currency, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kPlayerLibrary = "Fernix.Player, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Copied into a std::string so that the expected type names below can be joined with +.
const std::string kMscorlib(kSystemLibrary);

// Every CurrencyData record shares this one ClassInfo. The expected stream below accordingly holds
// its member names and types once, and the second record only points back to them.
ClassInfoPtr CurrencyDataInfo() {
    static const ClassInfoPtr info = std::make_shared<ClassInfo>(
        ClassInfo{"Fernix.Currency.CurrencyData",
                  kCurrencyLibrary,
                  {{"premiumCurrencyAmount", TypeInfo::Primitive(PrimitiveType::Int32)},
                   {"normalCurrencyAmount", TypeInfo::Primitive(PrimitiveType::Int32)}}});
    return info;
}

// The values follow the member order of CurrencyDataInfo, premium first; swapping them would still
// build, since both are Int32.
std::shared_ptr<ClassNode> CurrencyData(std::int32_t premium, std::int32_t normal) {
    return std::make_shared<ClassNode>(CurrencyDataInfo(), std::vector<Value>{premium, normal});
}

TEST(NrbfCollections, ListOfStringsMatchesTheStreamDotNetWrote) {
    FrameworkBuilder builder;
    const auto list = builder.List(ClrType::String(), {MakeString("Bob"), MakeString("Rob")});
    // DescribeDifference yields an empty string for equal streams, so a failure prints what
    // differs instead of a bare false.
    EXPECT_EQ(DescribeDifference(Write(list), LoadVector("nrbfrs_list_string_2.bin")), "");
}

TEST(NrbfCollections, DictionaryOfStringToIntMatchesTheStreamDotNetWrote) {
    FrameworkBuilder builder;
    std::vector<DictionaryEntry> entries;
    // Keys count from 1 and values from 0: "Test1" maps to 0, "Test5" to 4.
    for (std::int32_t i = 0; i < 5; ++i)
        entries.push_back({MakeString("Test" + std::to_string(i + 1)), i});
    const auto dictionary = builder.Dictionary(ClrType::String(), ClrType::Of(PrimitiveType::Int32), entries);
    EXPECT_EQ(DescribeDifference(Write(dictionary), LoadVector("sharplearning_dict_string_int_5.bin")), "");
}

TEST(NrbfCollections, DictionaryOfUserRecordsFollowsTheFormattersLayout) {
    FrameworkBuilder builder;
    const ClrType currency = ClrType::Class("Fernix.Currency.CurrencyData", kCurrencyLibrary);
    const auto dictionary = builder.Dictionary(
        ClrType::String(), currency,
        {{MakeString("k1"), CurrencyData(10, 20)}, {MakeString("k2"), CurrencyData(30, 40)}});

    const std::string stringType = "System.String, " + kMscorlib;
    const std::string pairType = "System.Collections.Generic.KeyValuePair`2[[" + stringType +
                                 "],[Fernix.Currency.CurrencyData, " + kCurrencyLibrary + "]]";
    const std::string comparerType =
        "System.Collections.Generic.GenericEqualityComparer`1[[" + stringType + "]]";
    // The expected ids run in the order objects are first met: 1 dictionary, 2 comparer, 3 pair
    // array, -4 first pair, 5 library, 6 "k1", 7 its record, -8 second pair, 9 "k2", 10 its
    // record. Libraries take numbers from the same sequence as objects, so an extra or lost object
    // shifts every later id.
    StreamBuilder out;
    out.Header(1);
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(1);
    out.String("System.Collections.Generic.Dictionary`2[[" + stringType +
               "],[Fernix.Currency.CurrencyData, " + kCurrencyLibrary + "]]");
    out.Int32(4).String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    // One binary type byte for each of the four members comes first; the additional type
    // information follows in the same member order, not interleaved with those bytes.
    out.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).String(comparerType).Byte(8).String(pairType + "[]");
    out.Int32(2);                                     // Version: two adds
    out.Record(RecordType::MemberReference).Int32(2); // Comparer
    out.Int32(3);                                     // HashSize: the first prime bucket count
    out.Record(RecordType::MemberReference).Int32(3); // KeyValuePairs
    // The comparer has no members, so its record ends after the count of 0.
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(2).String(comparerType).Int32(0);
    out.Record(RecordType::BinaryArray).Int32(3).Byte(0).Int32(1).Int32(2).Byte(3).String(pairType);
    // The library has to be declared before the pair metadata that names it, so this record sits
    // between the array header and the first item without using up an item.
    out.Record(RecordType::BinaryLibrary).Int32(5).String(kCurrencyLibrary);
    // A pair is a value type: it is written in place inside the array, and its id is negative
    // because no reference may point to it.
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(-4).String(pairType).Int32(2);
    out.String("key").String("value").Byte(1).Byte(4).String("Fernix.Currency.CurrencyData").Int32(5);
    out.Record(RecordType::BinaryObjectString).Int32(6).String("k1");
    // Strings are written where they are first met, but a class instance is only referenced here;
    // its own record follows once the whole array is finished.
    out.Record(RecordType::MemberReference).Int32(7);
    // Object -8 takes its member names and types from object -4, so only its values follow.
    out.Record(RecordType::ClassWithId).Int32(-8).Int32(-4);
    out.Record(RecordType::BinaryObjectString).Int32(9).String("k2");
    out.Record(RecordType::MemberReference).Int32(10);
    out.Record(RecordType::ClassWithMembersAndTypes).Int32(7).String("Fernix.Currency.CurrencyData").Int32(2);
    out.String("premiumCurrencyAmount").String("normalCurrencyAmount");
    out.Byte(0).Byte(0).Byte(8).Byte(8).Int32(5);
    // Members declared as primitives are written as bare values, with no record type in front.
    out.Int32(10).Int32(20);
    out.Record(RecordType::ClassWithId).Int32(10).Int32(7).Int32(30).Int32(40);
    out.End();
    EXPECT_EQ(DescribeDifference(Write(dictionary), out.Bytes()), "");
}

// The store's shape: values of several classes behind one declared interface, collections inside.
TEST(NrbfCollections, MixedRecordDictionarySharesWhatDotNetShares) {
    FrameworkBuilder builder;
    const ClrType text = ClrType::String();
    // The slots come from the same type helpers that describe the collections, so the declared
    // member types agree with the lists and the dictionary placed in them. The values below must
    // keep this member order.
    const auto settingsInfo = std::make_shared<ClassInfo>(
        ClassInfo{"Fernix.UserSettings",
                  kPlayerLibrary,
                  {{"names", ListType(text).slot},
                   {"emptyNames", ListType(text).slot},
                   {"amounts", DictionaryType(text, ClrType::Of(PrimitiveType::Int32)).slot}}});
    const auto settings = std::make_shared<ClassNode>(
        settingsInfo, std::vector<Value>{builder.List(text, {MakeString("a")}), builder.List(text, {}),
                                         builder.Dictionary(text, ClrType::Of(PrimitiveType::Int32),
                                                            {{MakeString("x"), 1}})});
    // The dictionary is declared over IDataStruct, yet its three values are a settings object, a
    // currency record and a list.
    const auto store =
        builder.Dictionary(text, ClrType::Class("IDataStruct", kPlayerLibrary),
                           {{MakeString("UserSettings"), settings},
                            {MakeString("Fernix.Currency.CurrencyManager"), CurrencyData(1, 2)},
                            {MakeString("Other"), builder.List(text, {})}});

    // The checks run on the graph read back, where comparing node pointers shows whether two
    // members refer to one object in the stream or to equal copies.
    const Document document = Read(Write(store));
    const ClassNode& root = document.Root().AsClass();
    const std::vector<DictionaryEntry> entries = DictionaryEntries(root);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key.AsString(), "UserSettings");
    EXPECT_EQ(entries[1].value.AsClass().Library(), kCurrencyLibrary);
    EXPECT_EQ(entries[1].value.AsClass().Get<std::int32_t>("normalCurrencyAmount"), 2);

    const ClassNode& readSettings = entries[0].value.AsClass();
    EXPECT_EQ(ListItems(readSettings.GetClass("names"))[0].AsString(), "a");
    EXPECT_EQ(DictionaryEntries(readSettings.GetClass("amounts"))[0].value.As<std::int32_t>(), 1);
    // One comparer object for every Dictionary keyed by string, one empty array for every empty List<string>.
    EXPECT_EQ(readSettings.GetClass("amounts").Member("Comparer").TryNode(),
              root.Member("Comparer").TryNode());
    EXPECT_EQ(readSettings.GetClass("emptyNames").Member("_items").TryNode(),
              entries[2].value.AsClass().Member("_items").TryNode());
    // Later pairs reuse the first pair's metadata although their values are of other classes.
    const std::span<const Value> pairs = root.GetArray("KeyValuePairs").Items();
    EXPECT_EQ(pairs[1].AsClass().SharedInfo(), pairs[0].AsClass().SharedInfo());
    // The value member is declared with the first value's own class, not with IDataStruct.
    EXPECT_EQ(pairs[0].AsClass().Info().members[1].type,
              TypeInfo::Class("Fernix.UserSettings", kPlayerLibrary));
}

TEST(NrbfCollections, LayoutsGrowAsDotNetGrowsThem) {
    struct Case {
        std::size_t count;
        std::int32_t listCapacity;
        std::int32_t hashSize;
    };
    // The counts sit on the growth steps. List capacity starts at 4 and doubles when full: 5 items
    // need 8, 9 need 16. Buckets start at 3, and the first add past a full table takes a prime of
    // at least twice the old size: the 4th add goes from 3 to 7, the 8th from 7 to 17, the 18th
    // from 17 to 37.
    for (const Case& c :
         {Case{0, 0, 0}, Case{1, 4, 3}, Case{3, 4, 3}, Case{4, 4, 7}, Case{5, 8, 7}, Case{8, 8, 17},
          Case{9, 16, 17}, Case{18, 32, 37}, Case{38, 64, 89}, Case{90, 128, 197}}) {
        EXPECT_EQ(ListLayout::AfterAdds(c.count).capacity, c.listCapacity) << c.count;
        // Each add raises the version by one, so after adds alone it equals the count.
        EXPECT_EQ(ListLayout::AfterAdds(c.count).version, static_cast<std::int32_t>(c.count)) << c.count;
        EXPECT_EQ(DictionaryLayout::AfterAdds(c.count).hashSize, c.hashSize) << c.count;
    }
}

TEST(NrbfCollections, ListMembersAreDeclaredAsDotNetDeclaresThem) {
    struct Case {
        ClrType element;
        Value item;
        TypeInfo itemsMember;
    };
    const std::string game = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Int32 and string arrays have their own member types and other arrays are declared by class
    // name. DateTime falls among the latter although its items are stored as primitives.
    const Case cases[] = {
        {ClrType::Of(PrimitiveType::Int32), 7, TypeInfo::PrimitiveArray(PrimitiveType::Int32)},
        {ClrType::Of(PrimitiveType::DateTime), DateTime::FromTicks(5, DateTimeKind::Utc),
         TypeInfo::SystemClass("System.DateTime[]")},
        {ClrType::String(), MakeString("s"), TypeInfo::StringArray()},
        {ClrType::Class("Game.Tile", game), nullptr, TypeInfo::Class("Game.Tile[]", game)},
    };
    for (const Case& c : cases) {
        FrameworkBuilder builder;
        const Document document = Read(Write(builder.List(c.element, {c.item})));
        const ClassNode& list = document.Root().AsClass();
        EXPECT_EQ(list.Name(), "System.Collections.Generic.List`1[[" + c.element.QualifiedName() + "]]");
        EXPECT_EQ(list.Info().members[0].type, c.itemsMember) << c.element.fullName;
        const ArrayNode& items = list.GetArray("_items");
        EXPECT_EQ(items.ElementType(), c.element.slot) << c.element.fullName;
        // One add takes the capacity from 0 to 4, leaving three unused slots. This must stop the
        // test on failure because index 3 is read below.
        ASSERT_EQ(items.Items().size(), 4u) << c.element.fullName;
        // The slack holds default(T).
        if (c.element.slot.binaryType == BinaryType::Primitive)
            EXPECT_EQ(items.Items()[3].AsPrimitive(), DefaultPrimitive(c.element.slot.primitive));
        else
            EXPECT_TRUE(items.Items()[3].IsNull());
        // The item count comes from _size, not from looking for nulls: the Game.Tile case holds a
        // null as its real item and still counts 1.
        EXPECT_EQ(ListItems(list).size(), 1u);
    }
}

TEST(NrbfCollections, EmptyDictionaryHasNoPairsMember) {
    FrameworkBuilder builder;
    const Document document = Read(Write(builder.Dictionary(ClrType::String(), ClrType::String(), {})));
    const ClassNode& dictionary = document.Root().AsClass();
    // The member is absent altogether rather than null, so an empty dictionary has a different
    // member list from a filled one, and DictionaryEntries has to accept both.
    EXPECT_EQ(dictionary.FindMember("KeyValuePairs"), nullptr);
    EXPECT_EQ(dictionary.Get<std::int32_t>("HashSize"), 0);
    EXPECT_TRUE(DictionaryEntries(dictionary).empty());
}

// The enum travels as a class instance with the single member value__, and must still be marked as
// a value type after a round trip.
TEST(NrbfCollections, EnumIsAnInlineValueTypeWithValueMember) {
    FrameworkBuilder builder;
    const ClrType language =
        ClrType::Class("UnityEngine.SystemLanguage", "UnityEngine.CoreModule, Version=0.0.0.0");
    const auto holder = std::make_shared<ClassNode>(
        std::make_shared<ClassInfo>(ClassInfo{
            "Fernix.Localization.LocalizationData", kPlayerLibrary, {{"activeLocalization", language.slot}}}),
        std::vector<Value>{builder.Enum(language, std::int32_t{10})});
    const Document document = Read(Write(holder));
    const ClassNode& value = document.Root().AsClass().GetClass("activeLocalization");
    EXPECT_TRUE(value.IsValueType());
    EXPECT_EQ(value.Library(), language.library);
    EXPECT_EQ(value.Get<std::int32_t>("value__"), 10);
}

TEST(NrbfCollections, ReadersRejectOtherShapes) {
    FrameworkBuilder builder;
    const auto notAList = CurrencyData(1, 2);
    EXPECT_THROW(ListItems(*notAList), Error);
    EXPECT_THROW(DictionaryEntries(*notAList), Error);
    auto list = builder.List(ClrType::String(), {MakeString("a")});
    // One add gives an _items array of four slots, so a _size of 5 claims an item beyond its end.
    list->SetMember("_size", std::int32_t{5});
    EXPECT_THROW(ListItems(*list), Error);
}

} // namespace
