// Small graphs whose streams were worked out by hand from the format and .NET's writing rules.

#include "platform/nrbf/NrbfWriter.h"
#include "NrbfTestSupport.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfGraph.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform::Nrbf;
using namespace Fernix::Platform::Nrbf::Test;
using Internal::RecordType;

namespace {

const std::string kGame = "Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";

ClassInfoPtr VecInfo() {
    // One shared description serves all the Vec nodes, so they agree on a single ClassInfo object
    // and not merely on equal ones.
    static const ClassInfoPtr info =
        std::make_shared<ClassInfo>(ClassInfo{"Game.Vec",
                                              kGame,
                                              {{"x", TypeInfo::Primitive(PrimitiveType::Single)},
                                               {"y", TypeInfo::Primitive(PrimitiveType::Single)}}});
    return info;
}

std::shared_ptr<ClassNode> Vec(float x, float y) {
    // The final true makes this a value type, which is written inline as a member but as an object
    // of its own when boxed in an object array.
    return std::make_shared<ClassNode>(VecInfo(), std::vector<Value>{x, y}, true);
}

// Writes the record up to the library id: name, member count, member names, a type byte for each
// member (0, primitive), then a primitive code for each (11, Single). The caller must append the
// two floats, which follow without any record of their own.
StreamBuilder& VecRecord(StreamBuilder& out, std::int32_t id, std::int32_t library) {
    out.Record(RecordType::ClassWithMembersAndTypes).Int32(id).String("Game.Vec");
    return out.Int32(2).String("x").String("y").Byte(0).Byte(0).Byte(11).Byte(11).Int32(library);
}

TEST(NrbfWriter, ClassWithEveryKindOfMember) {
    // Held in a variable because two members share this very string object; the second use must
    // come out as a reference.
    const auto name = MakeString("Ann");
    const auto info =
        std::make_shared<ClassInfo>(ClassInfo{"Game.Player",
                                              kGame,
                                              {{"name", TypeInfo::String()},
                                               {"score", TypeInfo::Primitive(PrimitiveType::Int32)},
                                               {"nickname", TypeInfo::String()},
                                               {"extra", TypeInfo::Object()},
                                               {"alias", TypeInfo::String()},
                                               {"position", TypeInfo::Class("Game.Vec", kGame)},
                                               {"created", TypeInfo::Primitive(PrimitiveType::DateTime)},
                                               {"letter", TypeInfo::Primitive(PrimitiveType::Char)},
                                               {"price", TypeInfo::Primitive(PrimitiveType::Decimal)},
                                               {"friend", TypeInfo::Class("Game.Player", kGame)},
                                               {"tag", TypeInfo::String()}}});
    // Midnight on 1 January 2000, counted in 100 ns ticks from year 1.
    const std::int64_t ticks = 630822816000000000;
    const auto player = std::make_shared<ClassNode>(
        info, std::vector<Value>{name, 42, nullptr, 7, name, Vec(1.5f, -2.0f),
                                 DateTime::FromTicks(ticks, DateTimeKind::Utc), char16_t{0xE9},
                                 Decimal{"-12.50"}, nullptr, MakeString("x")});
    // Makes the graph cyclic, to show that a reference back to the root is written as its id. The
    // node now owns itself through a shared_ptr, so the link has to be cut at the end or it would
    // never be freed.
    player->SetMember("friend", player);

    StreamBuilder out;
    out.Header(1);
    out.Record(RecordType::BinaryLibrary).Int32(2).String(kGame);
    out.Record(RecordType::ClassWithMembersAndTypes).Int32(1).String("Game.Player").Int32(11);
    for (const char* member : {"name", "score", "nickname", "extra", "alias", "position", "created", "letter",
                               "price", "friend", "tag"})
        out.String(member);
    // One type byte for each member in declaration order: 0 primitive, 1 string, 2 object, 4
    // class.
    for (std::uint8_t type : {1, 0, 1, 2, 1, 4, 0, 0, 0, 4, 1})
        out.Byte(type);
    // Extra type data follows in the same order, but only for primitives and classes: score is 8
    // (Int32), position names its class and library, created is 13, letter 3, price 5, and friend
    // names its class and library. Strings and objects add nothing.
    out.Byte(8).String("Game.Vec").Int32(2).Byte(13).Byte(3).Byte(5).String("Game.Player").Int32(2);
    out.Int32(2); // the class's library
    out.Record(RecordType::BinaryObjectString).Int32(3).String("Ann");
    // The class already declares this member as Int32, so the value stands bare. The 7 below sits
    // in an object member and needs a record that carries its type.
    out.Int32(42);
    out.Record(RecordType::ObjectNull);
    out.Record(RecordType::MemberPrimitiveTyped).Byte(8).Int32(7);
    out.Record(RecordType::MemberReference).Int32(3); // the string looked up last costs no id
    // A struct member is written in place under a negative id. The two integers are the bit
    // patterns of 1.5f and -2.0f; the second exceeds the int32 range as a literal, hence the cast.
    VecRecord(out, -4, 2).Int32(0x3FC00000).Int32(static_cast<std::int32_t>(0xC0000000u));
    // The top two bits of a DateTime hold its kind, and Utc is 1, so bit 62 is set above the
    // ticks.
    out.Int64(ticks | (std::int64_t{1} << 62));
    // A char is written as UTF-8 with no length prefix: U+00E9 takes two bytes.
    out.Byte(0xC3).Byte(0xA9);
    out.String("-12.50");
    out.Record(RecordType::MemberReference).Int32(1); // looking the root up again used id 5
    out.Record(RecordType::BinaryObjectString).Int32(6).String("x");
    out.End();
    EXPECT_EQ(DescribeDifference(Write(player), out.Bytes()), "");
    player->SetMember("friend", nullptr); // let the graph go
}

TEST(NrbfWriter, ObjectArrayWithNullRunsBoxedStructAndNestedArray) {
    const auto text = MakeString("a");
    std::vector<Value> items{nullptr, text, nullptr, nullptr, nullptr, text};
    // Default values count as null, so this adds a run of 300, too long for a count held in one
    // byte. The array ends up with 6 + 300 + 3 = 309 items.
    items.resize(items.size() + 300);
    items.insert(items.end(), {Vec(3.0f, 4.0f), 2.5,
                               std::make_shared<ArrayNode>(TypeInfo::Primitive(PrimitiveType::Int32),
                                                           std::vector<Value>{1, 2})});
    const auto root = std::make_shared<ArrayNode>(TypeInfo::Object(), items);

    StreamBuilder out;
    out.Header(1);
    out.Record(RecordType::ArraySingleObject).Int32(1).Int32(static_cast<std::int32_t>(items.size()));
    // The three null runs use three encodings: a single null has its own record, 3 fits a one-byte
    // count, and 300 needs a four-byte count.
    out.Record(RecordType::ObjectNull);
    out.Record(RecordType::BinaryObjectString).Int32(2).String("a");
    out.Record(RecordType::ObjectNullMultiple256).Byte(3);
    out.Record(RecordType::MemberReference).Int32(2);
    out.Record(RecordType::ObjectNullMultiple).Int32(300);
    out.Record(RecordType::MemberReference).Int32(3); // boxed: an object of its own
    // 6 is Double, followed by the bits of 2.5.
    out.Record(RecordType::MemberPrimitiveTyped).Byte(6).Int64(0x4004000000000000);
    out.Record(RecordType::MemberReference).Int32(4);
    // Objects met in the array are only referenced there and follow after it in id order. The
    // library takes id 5 because 3 and 4 were already given to the struct and the nested array,
    // yet its record must come before the class that names it.
    out.Record(RecordType::BinaryLibrary).Int32(5).String(kGame);
    // Boxed, the struct has the positive id 3, unlike the inline one in the test above.
    VecRecord(out, 3, 5).Int32(0x40400000).Int32(0x40800000);
    // The element type is given once, after the length, so the values 1 and 2 follow bare.
    out.Record(RecordType::ArraySinglePrimitive).Int32(4).Int32(2).Byte(8).Int32(1).Int32(2);
    out.End();
    EXPECT_EQ(DescribeDifference(Write(root), out.Bytes()), "");
}

TEST(NrbfWriter, JaggedAndOffsetArraysUseBinaryArray) {
    const auto inner = std::make_shared<ArrayNode>(TypeInfo::String(), std::vector<Value>{MakeString("x")});
    // Three items with lower bound 1, so valid indexes run from 1 to 3 and the inner array sits at
    // index 3.
    const auto offset = std::make_shared<ArrayNode>(
        ArrayShape::Single, TypeInfo::Object(), std::vector<std::int32_t>{3}, std::vector<std::int32_t>{1},
        std::vector<Value>{nullptr, nullptr, inner});
    const auto jagged = std::make_shared<ArrayNode>(ArrayShape::Jagged, TypeInfo::ObjectArray(),
                                                    std::vector<std::int32_t>{3}, std::vector<std::int32_t>{},
                                                    std::vector<Value>{nullptr, nullptr, offset});

    StreamBuilder out;
    out.Header(1);
    // After the id come shape 1 (jagged), rank 1, length 3 and element type 5 (object array). No
    // lower bound is written, since the shape has no offset.
    out.Record(RecordType::BinaryArray).Int32(1).Byte(1).Int32(1).Int32(3).Byte(5);
    out.Record(RecordType::ObjectNull); // one by one outside single-dimension arrays
    out.Record(RecordType::ObjectNull);
    out.Record(RecordType::MemberReference).Int32(2);
    // Shape 3 is a single dimension with an offset, so the lower bound 1 follows the length 3,
    // before element type 2 (object).
    out.Record(RecordType::BinaryArray).Int32(2).Byte(3).Int32(1).Int32(3).Int32(1).Byte(2);
    out.Record(RecordType::ObjectNullMultiple256).Byte(2);
    out.Record(RecordType::MemberReference).Int32(3);
    // A plain zero-based string array gets the short record: just id and length, the element type
    // being implied.
    out.Record(RecordType::ArraySingleString).Int32(3).Int32(1);
    out.Record(RecordType::BinaryObjectString).Int32(4).String("x");
    out.End();
    EXPECT_EQ(DescribeDifference(Write(jagged), out.Bytes()), "");
}

TEST(NrbfWriter, RejectsGraphsTheFormatCannotCarry) {
    const auto counter = std::make_shared<ClassInfo>(
        ClassInfo{"Game.Counter", kGame, {{"count", TypeInfo::Primitive(PrimitiveType::Int32)}}});
    const auto loop = std::make_shared<ClassInfo>(
        ClassInfo{"Game.Loop", kGame, {{"next", TypeInfo::Class("Game.Loop", kGame)}}});
    // As a value type it would have to be written inline inside itself without end, since a
    // reference cannot stand in for it. The writer's depth limit turns that into an error.
    const auto selfContained = std::make_shared<ClassNode>(loop, std::vector<Value>{nullptr}, true);
    selfContained->SetMember("next", selfContained);
    // Takes the element type from the value itself, so the type check passes and the value alone
    // is what gets rejected.
    const auto single = [](PrimitiveValue value) {
        return std::make_shared<ArrayNode>(TypeInfo::Primitive(TypeOf(value)), std::vector<Value>{value});
    };

    struct Case {
        const char* name;
        Value root;
        const char* message;
    };
    // Each message is a fragment that must occur somewhere in the error text, not the whole of it.
    const Case cases[] = {
        {"null root", nullptr, "root must be"},
        {"primitive root", 3, "root must be"},
        {"wrong primitive", std::make_shared<ClassNode>(counter, std::vector<Value>{MakeString("3")}),
         "member 'count' of Game.Counter: expected Int32, found String"},
        {"value type inside itself", selfContained, "nested more than 64 deep in Game.Loop"},
        {"lone surrogate", single(char16_t{0xD800}), "lone surrogate"},
        {"decimal text", single(Decimal{"1e5"}), "not a decimal number"},
        {"date out of range", single(DateTime{static_cast<std::uint64_t>(DateTime::kMaxTicks) + 1}),
         "out of range"},
    };
    // A failed expectation does not end the loop, so the remaining cases still run. An exception
    // not derived from Error would leave the test and fail it.
    for (const Case& c : cases) {
        try {
            Write(c.root);
            ADD_FAILURE() << c.name << " was written";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    selfContained->SetMember("next", nullptr); // let the graph go
}

} // namespace
