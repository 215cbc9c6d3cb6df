// Record forms .NET may write that our writer does not, every defect the reader checks for, and
// graphs with cycles or great depth.

#include "platform/nrbf/NrbfReader.h"
#include "NrbfTestSupport.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Fernix::Platform::Nrbf;
using namespace Fernix::Platform::Nrbf::Test;
using Internal::RecordType;

namespace {

// SystemClassWithMembersAndTypes "C" whose one member "m" is declared with `binaryType`; its value follows.
StreamBuilder& OneMemberClass(StreamBuilder& out, std::int32_t id, std::uint8_t binaryType = 2) {
    // The stream is left just before the member's value, so the caller must append exactly one.
    // With the default type that value is a full record: a reference, a null or a nested class.
    out.Record(RecordType::SystemClassWithMembersAndTypes).Int32(id).String("C");
    return out.Int32(1).String("m").Byte(binaryType);
}

// An array with id 1 and a length of 1; the caller appends the single raw item.
StreamBuilder& PrimitiveArray(StreamBuilder& out, std::uint8_t primitive) {
    return out.Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1).Byte(primitive);
}

TEST(NrbfReader, ReadsFormsOurWriterDoesNotUse) {
    StreamBuilder stream;
    stream.Header(1);
    stream.Record(RecordType::BinaryLibrary).Int32(2).String("Game");
    // This form carries member names but no types, so even the Int32 below arrives as a typed
    // record of its own. The library id comes last, after the names.
    stream.Record(RecordType::ClassWithMembers).Int32(1).String("Game.Box").Int32(4);
    stream.String("count").String("label").String("later").String("items").Int32(2);
    stream.Record(RecordType::MemberPrimitiveTyped).Byte(8).Int32(5);
    stream.Record(RecordType::BinaryObjectString).Int32(3).String("hi");
    stream.Record(RecordType::MemberReference).Int32(4); // defined further on
    // A library declaration may stand between two members; it fills no member, so the next record
    // is the value of "items".
    stream.Record(RecordType::BinaryLibrary).Int32(6).String("Other");
    stream.Record(RecordType::MemberReference).Int32(5);
    // Neither member types nor a library id are given; the class is later expected to report an
    // empty library.
    stream.Record(RecordType::SystemClassWithMembers).Int32(4).String("System.Thing").Int32(2);
    stream.String("again").String("none");
    // Points back to the string "hi", which has already been read, while the references to 4 and 5
    // above point forward.
    stream.Record(RecordType::MemberReference).Int32(3);
    stream.Record(RecordType::ObjectNull);
    // Five items from three records: a run of 3 nulls, one Boolean and a run of 1 null. That puts
    // the Boolean at index 3.
    stream.Record(RecordType::ArraySingleObject).Int32(5).Int32(5);
    stream.Record(RecordType::ObjectNullMultiple).Int32(3);
    stream.Record(RecordType::MemberPrimitiveTyped).Byte(1).Byte(1);
    stream.Record(RecordType::ObjectNullMultiple256).Byte(1);
    // An object nothing refers to, as a jagged offset array of raw Int32.
    stream.Record(RecordType::BinaryArray).Int32(7).Byte(4).Int32(1).Int32(2).Int32(-1).Byte(0).Byte(8);
    stream.Int32(10).Int32(11);
    stream.End();

    const Document document = Read(stream.Bytes());
    // The length counts everything up to and including MessageEnd, the unreferenced array too.
    EXPECT_EQ(document.Length(), stream.Bytes().size());
    const ClassNode& box = document.Root().AsClass();
    EXPECT_EQ(box.Library(), "Game");
    EXPECT_EQ(box.Info().members[0].type, TypeInfo::Object()); // untyped members are records
    EXPECT_EQ(box.Get<std::int32_t>("count"), 5);
    const ClassNode& later = box.GetClass("later");
    EXPECT_EQ(later.Library(), "");
    // Compares node pointers: both members must lead to one string object, not to two equal ones.
    EXPECT_EQ(later.Member("again").TryNode(), box.Member("label").TryNode());
    EXPECT_TRUE(later.Member("none").IsNull());
    const std::span<const Value> items = box.GetArray("items").Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(items[0].IsNull() && items[2].IsNull() && items[4].IsNull());
    EXPECT_TRUE(items[3].As<bool>());
}

TEST(NrbfReader, ReadsOffsetArraysOfEveryShape) {
    StreamBuilder stream;
    stream.Header(1);
    // Jagged from -1, of Int32 arrays.
    stream.Record(RecordType::BinaryArray).Int32(1).Byte(4).Int32(1).Int32(2).Int32(-1).Byte(7).Byte(8);
    // The first item is the rectangle defined further down, which itself is an array of another
    // shape; the slot at index 1 stays null.
    stream.Record(RecordType::MemberReference).Int32(2);
    stream.Record(RecordType::ObjectNull);
    // Rectangular 1 x 2 from (3, 4), of raw bytes.
    stream.Record(RecordType::BinaryArray).Int32(2).Byte(5).Int32(2).Int32(1).Int32(2).Int32(3).Int32(4);
    // The first two bytes give the element type; 7 and 9 are the 1 x 2 = 2 items, stored without
    // records around them.
    stream.Byte(0).Byte(2).Byte(7).Byte(9);
    stream.End();
    const Document document = Read(stream.Bytes());
    const ArrayNode& jagged = document.Root().AsArray();
    EXPECT_EQ(jagged.Shape(), ArrayShape::Jagged);
    EXPECT_EQ(jagged.LowerBounds()[0], -1);
    const ArrayNode& rectangle = jagged.Items()[0].AsArray();
    EXPECT_EQ(rectangle.Shape(), ArrayShape::Rectangular);
    EXPECT_EQ(rectangle.Rank(), 2u);
    EXPECT_EQ(rectangle.LowerBounds()[1], 4);
    EXPECT_EQ(rectangle.Items()[1].As<std::uint8_t>(), 9);
}

// One defective stream with the text its error must contain and the position the error must
// report. The offset is filled in while the stream is built.
struct Malformed {
    const char* name;
    StreamBuilder stream;
    const char* message;
    std::size_t offset;
};

std::vector<Malformed> MalformedStreams() {
    std::vector<Malformed> cases;
    auto add = [&](const char* name, const char* message, auto build) {
        // The reference is good only until the next emplace_back may move the vector's storage, so
        // build runs at once and nothing keeps it.
        Malformed& c = cases.emplace_back(Malformed{name, {}, message, 0});
        build(c.stream, c.offset);
    };
    add("empty", "the stream is empty", [](StreamBuilder&, std::size_t& at) { at = 0; });
    add("no header", "does not start with a SerializedStreamHeader",
        [](StreamBuilder& s, std::size_t& at) { s.Mark(at).End(); });
    add("version", "format version 2.0 is not 1.0", [](StreamBuilder& s, std::size_t& at) {
        // The header is spelled out so that the mark can fall inside it, on the major version.
        s.Record(RecordType::SerializedStreamHeader).Int32(1).Int32(-1).Mark(at).Int32(2).Int32(0).End();
    });
    // With nothing after the header, the expected offset is the end of the stream, where the next
    // record should have begun.
    add("no MessageEnd", "stream ends inside record type",
        [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at); });
    add("unknown record", "unknown record type 99",
        [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Byte(99); });
    add("method call", "remoting method records",
        [](StreamBuilder& s, std::size_t& at) { s.Header().Mark(at).Record(RecordType::MethodCall); });
    add("reference outside objects", "MemberReference where an object record was expected",
        [](StreamBuilder& s, std::size_t& at) {
            s.Header().Mark(at).Record(RecordType::MemberReference).Int32(1).End();
        });
    add("missing reference", "MemberReference to object 9, which the stream never defines",
        [](StreamBuilder& s, std::size_t& at) {
            // References may point forward, so this shows only once the whole stream is read; the
            // error must still give the position of the reference.
            OneMemberClass(s.Header(), 1).Mark(at).Record(RecordType::MemberReference).Int32(9).End();
        });
    add("reference to a value type", "MemberReference to value type -2",
        [](StreamBuilder& s, std::size_t& at) {
            OneMemberClass(s.Header(), 1).Mark(at).Record(RecordType::MemberReference).Int32(-2).End();
        });
    add("defect after a cycle", "unknown record type 99", [](StreamBuilder& s, std::size_t& at) {
        // Class 1 holds class 2, whose member points back to 1, so the cycle is already closed
        // when the bad record is met.
        OneMemberClass(OneMemberClass(s.Header(), 1), 2).Record(RecordType::MemberReference).Int32(1);
        s.Mark(at).Byte(99); // the half-read graph must not leak
    });
    add("root missing", "the root object 5 is not in the stream", [](StreamBuilder& s, std::size_t& at) {
        // Set by hand because Header writes the whole record in one go; the root id starts right
        // after the one-byte record type.
        at = 1;
        s.Header(5).Record(RecordType::BinaryObjectString).Int32(1).String("a").End();
    });
    add("duplicate id", "object id 1 appears twice", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Record(RecordType::BinaryObjectString).Int32(1).String("a").Mark(at);
        s.Record(RecordType::BinaryObjectString).Int32(1).String("b").End();
    });
    add("id zero", "object id 0 is not allowed", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::BinaryObjectString).Int32(0).String("a").End();
    });
    add("unknown metadata", "no earlier class record defines", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::ClassWithId).Int32(1).Int32(5).End();
    });
    add("undeclared library", "library 7 is not declared", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Record(RecordType::ClassWithMembersAndTypes).Int32(1).String("C").Int32(0);
        // The mark is on the library id field, not on the start of the record, unlike in the cases
        // that reject a record as a whole.
        s.Mark(at).Int32(7).End();
    });
    add("library twice", "library id 2 is declared twice", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Record(RecordType::BinaryLibrary).Int32(2).String("A").Mark(at);
        s.Record(RecordType::BinaryLibrary).Int32(2).String("B").End();
    });
    add("empty library name", "library 2 has an empty name", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::BinaryLibrary).Int32(2).String("").End();
    });
    add("string past end", "stream ends inside BinaryObjectString", [](StreamBuilder& s, std::size_t& at) {
        // The prefix promises 10 bytes and one follows; the offset is where the text starts, after
        // the prefix.
        s.Header().Record(RecordType::BinaryObjectString).Int32(1).Byte(10).Mark(at).Byte('a');
    });
    add("long length prefix", "takes more than 5 bytes", [](StreamBuilder& s, std::size_t& at) {
        // A set high bit says that another length byte follows. Five of them in a row ask for a
        // sixth, and the error points at the start of the prefix.
        s.Header().Record(RecordType::BinaryObjectString).Int32(1).Mark(at);
        for (int i = 0; i < 5; ++i)
            s.Byte(0x80);
        s.Byte(1);
    });
    add("length beyond 2^31", "exceeds 2^31 - 1", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Record(RecordType::BinaryObjectString).Int32(1);
        // Five bytes are allowed, so this passes the check above. Four times 7 one-bits and 4 more
        // make 2^32 - 1, which is too large for a length.
        s.Mark(at).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x0F);
    });
    add("negative member count", "declares -1 members", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::SystemClassWithMembersAndTypes).Int32(1).String("C").Int32(-1);
    });
    add("member count beyond stream", "declares 1000 members", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at);
        // The few bytes left cannot hold 1000 members, so the count is refused against the size of
        // the stream.
        s.Record(RecordType::SystemClassWithMembersAndTypes).Int32(1).String("C").Int32(1000).End();
    });
    add("bad binary type", "unknown binary type 9", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Record(RecordType::SystemClassWithMembersAndTypes).Int32(1).String("C");
        s.Int32(1).String("m").Mark(at).Byte(9);
    });
    add("bad primitive type", "invalid primitive type 4", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1).Mark(at).Byte(4);
    });
    add("primitive array too long", "longer than the rest of the stream",
        [](StreamBuilder& s, std::size_t& at) {
            s.Header().Mark(at);
            // A million Int32 items would need 4,000,000 bytes, far more than follow.
            s.Record(RecordType::ArraySinglePrimitive).Int32(1).Int32(1000000).Byte(8).End();
        });
    add("too many items", "more than 4194304 items in total", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::ArraySingleObject).Int32(1).Int32(INT_MAX);
        // A run of nulls describes any number of items in 5 bytes, so the size of the stream
        // cannot bound this array; the limit on the total number of items has to.
        s.Record(RecordType::ObjectNullMultiple).Int32(INT_MAX).End();
    });
    add("rectangle overflow", "items in total", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::BinaryArray).Int32(1).Byte(2).Int32(3);
        // The product is about 2^93 and overflows 64 bits, so multiplying first and comparing
        // afterwards could let a wrapped value through.
        s.Int32(INT_MAX).Int32(INT_MAX).Int32(INT_MAX).Byte(2).End();
    });
    add("negative length", "array length -1 is negative", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::ArraySingleObject).Int32(1).Int32(-1).End();
    });
    add("rank zero", "array rank 0 is out of range", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::BinaryArray).Int32(1).Byte(2).Int32(0).Byte(2).End();
    });
    add("jagged of rank two", "array rank 2 is out of range", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at);
        // A jagged array has one dimension, its items being arrays themselves; the two lengths are
        // well formed, so the rank is the only defect.
        s.Record(RecordType::BinaryArray).Int32(1).Byte(1).Int32(2).Int32(1).Int32(1).Byte(2).End();
    });
    add("unknown array type", "unknown binary array type 6", [](StreamBuilder& s, std::size_t& at) {
        s.Header().Mark(at).Record(RecordType::BinaryArray).Int32(1).Byte(6).Int32(1).Int32(1).Byte(2).End();
    });
    add("null run overruns", "a run of 3 nulls does not fit the 2 items",
        [](StreamBuilder& s, std::size_t& at) {
            // The mark comes after the array header because the run is at fault, not the array: 3
            // nulls for 2 slots.
            s.Header().Record(RecordType::ArraySingleObject).Int32(1).Int32(2).Mark(at);
            s.Record(RecordType::ObjectNullMultiple256).Byte(3).End();
        });
    add("empty null run", "a run of 0 nulls", [](StreamBuilder& s, std::size_t& at) {
        // A run of 0 would fill no slot, so reading it would not bring the array any closer to its
        // end.
        s.Header().Record(RecordType::ArraySingleObject).Int32(1).Int32(2).Mark(at);
        s.Record(RecordType::ObjectNullMultiple256).Byte(0).End();
    });
    add("null run as member", "a run of nulls stands for a class member",
        [](StreamBuilder& s, std::size_t& at) {
            // A member takes exactly one value, so even a run of 1 null is refused; a null there
            // must be ObjectNull.
            OneMemberClass(s.Header(), 1).Mark(at).Record(RecordType::ObjectNullMultiple256).Byte(1).End();
        });
    add("MessageEnd as member", "MessageEnd where a value was expected",
        [](StreamBuilder& s, std::size_t& at) { OneMemberClass(s.Header(), 1).Mark(at).End(); });
    add("nesting too deep", "records nest more than 64 deep", [](StreamBuilder& s, std::size_t& at) {
        // Class 1 is the root and does not count as nested. Each ClassWithId becomes the member of
        // the one before it, so 64 levels are accepted and the 65th, where the mark is set, fails.
        // Negative ids are used because value types are written in place.
        OneMemberClass(s.Header(), 1);
        for (std::int32_t depth = 1; depth <= 65; ++depth) {
            if (depth == 65) s.Mark(at);
            s.Record(RecordType::ClassWithId).Int32(-depth).Int32(1);
        }
        s.Record(RecordType::ObjectNull).End();
    });
    // All 64 bits are set. The top two belong to the kind, and the lower 62 give 2^62 - 1 =
    // 4611686018427387903 ticks, beyond the maximum.
    add("date out of range", "DateTime ticks 4611686018427387903 are out of range",
        [](StreamBuilder& s, std::size_t& at) { PrimitiveArray(s.Header(), 13).Mark(at).Int64(-1).End(); });
    add("decimal text", "Decimal '1e5' is not a decimal number", [](StreamBuilder& s, std::size_t& at) {
        // A Decimal is stored as text, and exponent notation is not accepted in it.
        PrimitiveArray(s.Header(), 5).Mark(at).String("1e5").End();
    });
    add("char encoding", "Char is not a UTF-8 sequence",
        [](StreamBuilder& s, std::size_t& at) { PrimitiveArray(s.Header(), 3).Mark(at).Byte(0xFF).End(); });
    add("char surrogate", "Char is not valid UTF-8", [](StreamBuilder& s, std::size_t& at) {
        // These three bytes have the form of a UTF-8 sequence but encode the surrogate U+D800,
        // which UTF-8 forbids. The 0xFF above fails earlier, as it cannot begin a sequence at all.
        PrimitiveArray(s.Header(), 3).Mark(at).Byte(0xED).Byte(0xA0).Byte(0x80).End();
    });
    return cases;
}

// Only FormatError is caught, so any other exception fails the test. The message is matched as a
// part of the text, the offset exactly.
TEST(NrbfReader, EveryDefectIsOneFormatErrorSayingWhatAndWhere) {
    for (const Malformed& c : MalformedStreams()) {
        try {
            Read(c.stream.Bytes());
            ADD_FAILURE() << c.name << " was read";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
            EXPECT_EQ(error.Offset(), c.offset) << c.name << ": " << error.what();
        }
    }
}

TEST(NrbfReader, LimitsAreTheCallers) {
    StreamBuilder stream;
    stream.Header();
    stream.Record(RecordType::ArraySingleObject).Int32(1).Int32(3);
    stream.Record(RecordType::ObjectNullMultiple256).Byte(3).End();
    // The limit is inclusive: three items pass with a limit of 3 and fail with 2.
    EXPECT_EQ(Read(stream.Bytes(), {.maxArrayItems = 3}).Root().AsArray().Items().size(), 3u);
    EXPECT_THROW(Read(stream.Bytes(), {.maxArrayItems = 2}), FormatError);

    StreamBuilder nested;
    OneMemberClass(nested.Header(), 1);
    // One value type inside the root is a depth of 1, so a limit of 0 permits the root and nothing
    // nested in it.
    nested.Record(RecordType::ClassWithId).Int32(-2).Int32(1).Record(RecordType::ObjectNull).End();
    EXPECT_NO_THROW(Read(nested.Bytes(), {.maxDepth = 1}));
    EXPECT_THROW(Read(nested.Bytes(), {.maxDepth = 0}), FormatError);
}

TEST(NrbfReader, ReferenceCycleIsCutWithItsDocument) {
    StreamBuilder stream;
    OneMemberClass(stream.Header(), 1).Record(RecordType::MemberReference).Int32(1).End();
    // Declared outside the block and weak, so it can watch the node after the document is gone
    // without keeping it alive.
    std::weak_ptr<Node> root;
    {
        const Document document = Read(stream.Bytes());
        EXPECT_TRUE(document.HasCycles());
        EXPECT_EQ(document.Root().AsClass().Member("m").TryNode(), document.Root().TryNode());
        root = document.Root().AsNode();
    }
    // The node holds a shared pointer to itself and would never be freed by counting alone; expiry
    // shows that the document broke the cycle when it was destroyed.
    EXPECT_TRUE(root.expired());
}

TEST(NrbfReader, AcyclicGraphOutlivesItsDocument) {
    Value root;
    {
        const Document document = Read(LoadVector("tvarney_game_data.bin"));
        EXPECT_FALSE(document.HasCycles());
        // The copied Value shares ownership of the root, and without cycles the document has no
        // links to cut, so the members below can still be read after it is gone.
        root = document.Root();
    }
    EXPECT_EQ(root.AsClass().GetClass("map").Get<std::uint32_t>("width"), 10u);
}

TEST(NrbfReader, LongChainsNeitherRecurseNorOverflow) {
    const auto link =
        std::make_shared<ClassInfo>(ClassInfo{"Link", {}, {{"next", TypeInfo::SystemClass("Link")}}});
    constexpr std::size_t kLength = 100000; // far past what recursion survives
    Value chain;
    // Built from the tail: the first link holds null and each new one wraps the chain so far,
    // leaving the head in chain.
    for (std::size_t i = 0; i < kLength; ++i)
        chain = std::make_shared<ClassNode>(link, std::vector<Value>{chain});

    // The default limit of 64 nested records must not stop this chain, as links behind references
    // do not nest. Both graphs are also released at the end of the test, so destroying 100000
    // links must not recurse either.
    const Document document = Read(Write(chain));
    std::size_t length = 0;
    // Walks by pointer into the nodes, so the count neither recurses nor copies a Value for each
    // link.
    for (const Value* at = &document.Root(); !at->IsNull(); at = &at->AsClass().Member("next"))
        ++length;
    EXPECT_EQ(length, kLength);
}

} // namespace
