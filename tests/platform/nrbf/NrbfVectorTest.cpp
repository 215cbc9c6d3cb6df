// Streams written by real .NET formatters: our reader must see what an independent decoder saw,
// and our writer must give back the very same bytes from the decoded graph.

#include "NrbfTestSupport.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Fernix::Platform::Nrbf;
using namespace Fernix::Platform::Nrbf::Test;
using Json = nlohmann::ordered_json;

namespace {

const char* KindName(DateTimeKind kind) {
    switch (kind) {
    case DateTimeKind::Unspecified:
        return "Unspecified";
    case DateTimeKind::Utc:
        return "Utc";
    case DateTimeKind::Local:
        return "Local";
    case DateTimeKind::LocalAmbiguousDst:
        return "LocalAmbiguousDst";
    }
    // Reached only by a value outside the four cases; the text then differs from the decoder's and
    // the comparison fails.
    return "?";
}

// A primitive in the decoder's notation.
struct ToDecoderJson {
    // For their own types these overloads win over the generic one at the end, because a
    // non-template is preferred when both match exactly.
    Json operator()(const Decimal& v) const { return {{"$decimal", v.text}}; }
    Json operator()(TimeSpan v) const { return {{"$timespan", v.ticks}}; }
    Json operator()(DateTime v) const {
        return {{"$datetime", {{"ticks", v.Ticks()}, {"kind", KindName(v.Kind())}, {"raw", v.raw}}}};
    }
    Json operator()(char16_t v) const { return static_cast<std::uint32_t>(v); }
    // Widening is exact, so 0.1f becomes 0.10000000149011612, and the JSON has to hold that
    // widened value for the equality to pass.
    Json operator()(float v) const { return static_cast<double>(v); }
    Json operator()(std::int8_t v) const { return static_cast<int>(v); }
    Json operator()(std::uint8_t v) const { return static_cast<unsigned>(v); }
    Json operator()(auto v) const { return v; }
};

// Walks our graph beside the decoder's "graph" tree, checking member and element types and
// record shapes against its "objects" table.
class GraphMatcher {
public:
    // Keeps a reference, not a copy, so the parsed JSON must outlive the matcher.
    explicit GraphMatcher(const Json& decoded) : m_decoded(decoded) {}

    // The expected tree decides which kind is asked of the actual value. Recursion follows that
    // tree too, and parsed JSON is finite, so the walk ends even if the reader were to produce a
    // cycle.
    void Match(const Value& actual, const Json& expected, const std::string& path) const {
        if (expected.is_null()) {
            EXPECT_TRUE(actual.IsNull()) << path << " is " << actual.Describe();
        } else if (expected.is_string()) {
            EXPECT_EQ(actual.AsString(), expected.get<std::string>()) << path;
        } else if (expected.contains("class")) {
            MatchClass(actual.AsClass(), expected, path);
        } else if (expected.contains("array")) {
            MatchArray(actual.AsArray(), expected, path);
        } else {
            // Plain numbers and booleans land here because contains() is false for anything but an
            // object; tagged objects such as {"$decimal": ...} land here because they have neither
            // a "class" nor an "array" key.
            EXPECT_EQ(std::visit(ToDecoderJson{}, actual.AsPrimitive()), expected) << path;
        }
    }

private:
    void MatchClass(const ClassNode& node, const Json& expected, const std::string& path) const {
        const Json& record = RecordOf(expected);
        EXPECT_EQ(node.Name(), expected["class"].get<std::string>()) << path;
        // The decoder writes null for a class without a library, where our node gives an empty
        // string.
        EXPECT_EQ(node.Library(), expected["library"].is_null() ? "" : expected["library"].get<std::string>())
            << path;
        // In the decoder's output a negative id marks a value type stored inline.
        EXPECT_EQ(node.IsValueType(), expected["id"].get<int>() < 0) << path;
        const std::vector<MemberInfo>& members = node.Info().members;
        // The assertion leaves this function before the loop can index past the shorter list. Only
        // this node's remaining checks are skipped; the caller carries on with its siblings.
        ASSERT_EQ(members.size(), record["member_names"].size()) << path;
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i].name, record["member_names"][i].get<std::string>()) << path;
            EXPECT_EQ(TypeName(members[i].type), record["member_types"][i].get<std::string>()) << path;
        }
        // Values are fetched by name, so this loop does not depend on member order; the loop above
        // has already checked the order. The path grows as "root.position.x", which locates a
        // failure.
        for (const auto& [name, value] : expected["members"].items())
            Match(node.Member(name), value, path + "." + name);
    }

    void MatchArray(const ArrayNode& node, const Json& expected, const std::string& path) const {
        const Json& record = RecordOf(expected);
        // Indexed by the numeric value of ArrayShape, so the names must stay in the enum's order.
        // A lower bound adds a suffix, as in "SingleOffset".
        static const char* shapes[] = {"Single", "Jagged", "Rectangular"};
        const std::string shape =
            std::string(shapes[static_cast<int>(node.Shape())]) + (node.HasOffset() ? "Offset" : "");
        EXPECT_EQ(shape, record["array_type"].get<std::string>()) << path;
        EXPECT_EQ(std::vector<std::int32_t>(node.Lengths().begin(), node.Lengths().end()),
                  record["lengths"].get<std::vector<std::int32_t>>())
            << path;
        EXPECT_EQ(std::vector<std::int32_t>(node.LowerBounds().begin(), node.LowerBounds().end()),
                  record["lower_bounds"].get<std::vector<std::int32_t>>())
            << path;
        EXPECT_EQ(TypeName(node.ElementType()), record["element_type"].get<std::string>()) << path;
        // Stops before the loop would index a missing JSON element.
        ASSERT_EQ(node.Items().size(), expected["items"].size()) << path;
        for (std::size_t i = 0; i < node.Items().size(); ++i)
            Match(node.Items()[i], expected["items"][i], path + "[" + std::to_string(i) + "]");
    }

    const Json& RecordOf(const Json& expected) const {
        // JSON keys are strings, so id -4 is looked up as "-4". Indexing a const object with an
        // absent key is undefined in nlohmann::json, so each id in the tree needs its entry in
        // "objects".
        return m_decoded["objects"][std::to_string(expected["id"].get<int>())];
    }

    // The decoder's notation: "Primitive:Int32", "Class:Game.Tile@2", ...
    std::string TypeName(const TypeInfo& type) const {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return std::string(BinaryTypeName(type.binaryType)) + ":" + PrimitiveTypeName(type.primitive);
        case BinaryType::SystemClass:
            return "SystemClass:" + type.className;
        case BinaryType::Class:
            // Classes are told apart by library as well as name, and the decoder writes the
            // library as its id in the stream, whereas our type holds the library's full name.
            return "Class:" + type.className + "@" + LibraryId(type.library);
        default:
            return BinaryTypeName(type.binaryType);
        }
    }

    std::string LibraryId(const std::string& library) const {
        // Searches the id-to-name table backwards and takes the first match. An unknown library
        // yields "?", which shows up as a type mismatch instead of ending the test.
        for (const auto& [id, name] : m_decoded["libraries"].items())
            if (name == library) return id;
        return "?";
    }

    const Json& m_decoded;
};

class CapturedStream : public ::testing::TestWithParam<std::string> {};

TEST_P(CapturedStream, DecodesAsTheIndependentDecoderDoes) {
    const std::vector<std::uint8_t> bytes = LoadVector(GetParam() + ".bin");
    const Json decoded = Json::parse(LoadVectorText(GetParam() + ".json"));
    const Document document = Read(bytes);
    // Checks that the reader stopped at the same offset as the decoder, which a comparison of the
    // graphs alone would not show.
    EXPECT_EQ(document.Length(), decoded["end_offset"].get<std::size_t>());
    EXPECT_FALSE(document.HasCycles());
    // The matcher is a temporary, but the JSON it refers to is a local that lives until the test
    // ends.
    GraphMatcher(decoded).Match(document.Root(), decoded["graph"], "root");
}

TEST_P(CapturedStream, RewritesToTheSameBytes) {
    const std::vector<std::uint8_t> bytes = LoadVector(GetParam() + ".bin");
    // Write receives only the decoded root, not the input bytes. The captured stream is the
    // expected side, so in a failure message the rewritten byte comes first.
    EXPECT_EQ(DescribeDifference(Write(Read(bytes).Root()), bytes), "");
}

// The stream name becomes the test name's suffix, so names must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Nrbf, CapturedStream, ::testing::ValuesIn(VectorNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
