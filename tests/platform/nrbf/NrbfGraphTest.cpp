// The object-graph model: accessors that say what is wrong, constructors that keep shapes whole.

#include "platform/nrbf/NrbfGraph.h"
#include "platform/nrbf/NrbfError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Fernix::Platform::Nrbf;

namespace {

// Each call makes a new ClassInfo. The member "inner" is of the class itself, which lets a test
// leave it null where an instance is expected.
ClassInfoPtr ScoreInfo() {
    return std::make_shared<ClassInfo>(ClassInfo{"Game.Score",
                                                 "Game",
                                                 {{"points", TypeInfo::Primitive(PrimitiveType::Int32)},
                                                  {"label", TypeInfo::String()},
                                                  {"inner", TypeInfo::Class("Game.Score", "Game")}}});
}

TEST(NrbfGraph, AccessorsReadMembersAndNameWhatIsWrong) {
    ClassNode score(ScoreInfo(), {5, MakeString("x"), nullptr});
    EXPECT_EQ(score.Get<std::int32_t>("points"), 5);
    EXPECT_EQ(score.GetString("label"), "x");
    EXPECT_EQ(score.FindMember("missing"), nullptr);
    // TryAs answers a type mismatch with a null pointer, where Get and As throw.
    EXPECT_EQ(score.Member("points").TryAs<float>(), nullptr);

    // Each entry pairs a call that must throw with its complete message after the "NRBF: " prefix.
    // Access through a class names the member and the class; a bare Value knows neither and
    // reports only the types.
    const std::pair<std::function<void()>, const char*> misuses[] = {
        {[&] { score.Member("missing"); }, "class Game.Score has no member 'missing'"},
        {[&] { score.SetMember("missing", 1); }, "class Game.Score has no member 'missing'"},
        {[&] { score.Get<float>("points"); }, "member 'points' of Game.Score: expected Single, found Int32"},
        {[&] { score.GetString("points"); }, "member 'points' of Game.Score: expected String, found Int32"},
        {[&] { score.GetClass("inner"); },
         "member 'inner' of Game.Score: expected a class instance, found null"},
        {[&] { score.GetArray("label"); }, "member 'label' of Game.Score: expected an array, found String"},
        {[] { Value().As<bool>(); }, "expected Boolean, found null"},
        {[] { Value(std::int64_t{3}).AsString(); }, "expected String, found Int64"},
    };
    for (const auto& [misuse, message] : misuses) {
        try {
            misuse();
            // Reached only if the call returned normally. ADD_FAILURE records the failure without
            // throwing, so the remaining entries still run.
            ADD_FAILURE() << "no error for: " << message;
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("NRBF: ") + message);
        }
    }
}

TEST(NrbfGraph, ConstructorsRejectInconsistentShapes) {
    const TypeInfo element = TypeInfo::Primitive(PrimitiveType::Byte);
    // Four items, so that each array below breaks one rule alone: two lengths for a
    // single-dimensional shape, then 2 x 3 = 6 items, then one lower bound for two dimensions.
    const std::vector<Value> four(4, Value(std::uint8_t{0}));
    EXPECT_THROW(ClassNode(ScoreInfo(), {1}), Error);
    EXPECT_THROW(ArrayNode(ArrayShape::Single, element, {2, 2}, {}, four), Error);
    EXPECT_THROW(ArrayNode(ArrayShape::Rectangular, element, {2, 3}, {}, four), Error);
    EXPECT_THROW(ArrayNode(ArrayShape::Rectangular, element, {2, 2}, {1}, four), Error);
    // The product of -2 and -2 is 4 and matches the item count, so only a check on each length's
    // sign can refuse this.
    EXPECT_THROW(ArrayNode(ArrayShape::Rectangular, element, {-2, -2}, {}, four), Error);
    EXPECT_TRUE(ArrayNode(ArrayShape::Rectangular, element, {2, 2}, {0, 1}, four).HasOffset());
}

TEST(NrbfGraph, DateTimeKeepsTicksAndKindInItsRawForm) {
    struct Case {
        std::int64_t ticks;
        DateTimeKind kind;
        std::uint64_t raw;
    };
    // The raw form keeps the kind in the top two bits and the ticks in the lower 62. Local sets
    // the highest bit above 0x3C34EB12, which is 1010101010; Utc with zero ticks is just bit 62;
    // Unspecified adds nothing, so raw equals the ticks.
    for (const Case& c : {Case{1010101010, DateTimeKind::Local, 0x800000003C34EB12},
                          Case{0, DateTimeKind::Utc, std::uint64_t{1} << 62},
                          Case{DateTime::kMaxTicks, DateTimeKind::Unspecified, 3155378975999999999}}) {
        const DateTime value = DateTime::FromTicks(c.ticks, c.kind);
        EXPECT_EQ(value.raw, c.raw);
        EXPECT_EQ(DateTime{c.raw}.Ticks(), c.ticks);
        EXPECT_EQ(DateTime{c.raw}.Kind(), c.kind);
    }
    // The nearest values outside the range on either side, 0 and kMaxTicks themselves being valid.
    EXPECT_THROW(DateTime::FromTicks(-1, DateTimeKind::Utc), Error);
    EXPECT_THROW(DateTime::FromTicks(DateTime::kMaxTicks + 1, DateTimeKind::Utc), Error);
}

} // namespace
