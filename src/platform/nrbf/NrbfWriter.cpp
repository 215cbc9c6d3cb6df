#include "platform/nrbf/NrbfWriter.h"

#include "platform/nrbf/ByteWriter.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfGraph.h"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

// The order of records and the numbering follow .NET Framework's ObjectWriter: one counter
// numbers objects and libraries and advances on every id lookup (even for an object that already
// has an id) except a repeat lookup of the object looked up last; reference objects are queued
// and written after the current one; value types are written in place; strings are written in
// place the first time and referenced after; a library is written just before the first record
// that needs it; the first record of a class carries its metadata, and later instances with the
// same members refer to it.

namespace Fernix::Platform::Nrbf {

namespace {

using Internal::ByteWriter;
using Internal::RecordType;

// Value types contain value types only so deep; deeper means one contains itself.
constexpr int kMaxInlineDepth = 64;

const std::string kNoLibrary;

const std::string& LibraryOfType(const TypeInfo& type) {
    return type.binaryType == BinaryType::Class ? type.library : kNoLibrary;
}

// The library a member's value needs declared: its class's, or for an array its element type's.
const std::string& LibraryOfValue(const Value& value, const TypeInfo& declared) {
    if (value.IsNull()) return LibraryOfType(declared);
    if (const ClassNode* node = value.TryClass()) return node->Library();
    if (const ArrayNode* node = value.TryArray()) return LibraryOfType(node->ElementType());
    return kNoLibrary;
}

// .NET names a class-typed member after the class of the instance it holds (a member declared
// with a base class or an interface records the instance's own class).
TypeInfo WrittenType(const TypeInfo& declared, const Value& value) {
    const ClassNode* node = value.TryClass();
    const bool classTyped =
        declared.binaryType == BinaryType::Class || declared.binaryType == BinaryType::SystemClass;
    if (!node || !classTyped) return declared;
    return node->Library().empty() ? TypeInfo::SystemClass(node->Name())
                                   : TypeInfo::Class(node->Name(), node->Library());
}

bool NeedsNoLibrary(const TypeInfo& type) {
    return type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::String;
}

// Where a value sits, for error messages.
struct Place {
    const ClassNode* owner; // null for an array item
    std::size_t index;

    std::string Describe() const {
        if (!owner) return "array item " + std::to_string(index);
        return "member '" + owner->Info().members[index].name + "' of " + owner->Name();
    }
};

// Nulls in a single-dimension array are counted and written as one run; elsewhere one by one.
enum class Nulls { OneByOne, Runs };

class StreamWriter {
public:
    explicit StreamWriter(std::size_t expectedBytes) { m_out.Reserve(expectedBytes); }

    std::vector<std::uint8_t> Run(const Value& root);

private:
    struct Id {
        std::int32_t value;
        bool isNew;
    };

    std::int32_t NextId();
    Id ObjectId(const Node& node);
    void EnsureLibrary(const std::string& library);
    void FlushNulls();

    void WriteTopLevel(const Node& node, std::int32_t id);
    void WriteClass(const ClassNode& node, std::int32_t id);
    // The id of an earlier record whose metadata an instance of `info` reuses, if any.
    std::optional<std::int32_t> ReusableMetadata(const ClassInfo& info, std::int32_t id);
    void WriteClassHeader(const ClassNode& node, std::int32_t id);
    void WriteArray(const ArrayNode& node, std::int32_t id);
    void WriteArrayHeader(const ArrayNode& node, std::int32_t id);
    void WriteTypeInfo(const TypeInfo& type);
    void WriteSlot(const TypeInfo& declared, const Value& value, Nulls nulls, Place place);
    void WriteNode(const TypeInfo& declared, const Node& node);
    void WriteString(const StringNode& node);
    void WriteReference(const Node& node);

    ByteWriter m_out;
    std::int64_t m_nextId = 1;
    std::unordered_map<const Node*, std::int32_t> m_ids;
    const Node* m_lastLookedUp = nullptr;
    std::int32_t m_lastId = 0;
    std::deque<const Node*> m_queue;
    std::unordered_map<std::string, std::int32_t> m_libraries;
    struct FirstRecord {
        std::int32_t objectId;
        const ClassInfo* info;
    };
    std::unordered_map<std::string, FirstRecord> m_firstRecords;   // by class name and library
    std::unordered_map<const ClassInfo*, std::int32_t> m_reusable; // metadata record for the class
    std::size_t m_pendingNulls = 0;
    int m_inlineDepth = 0;
};

std::vector<std::uint8_t> StreamWriter::Run(const Value& root) {
    const Node* rootNode = root.TryNode();
    if (!rootNode)
        throw Error("the root must be a class instance, an array or a string, not " + root.Describe());
    const Id rootId = ObjectId(*rootNode);
    m_out.Record(RecordType::SerializedStreamHeader);
    m_out.Int32(rootId.value);
    m_out.Int32(-1); // no header objects
    m_out.Int32(1);  // format version 1.0
    m_out.Int32(0);
    m_queue.push_back(rootNode);
    while (!m_queue.empty()) {
        const Node* node = m_queue.front();
        m_queue.pop_front();
        WriteTopLevel(*node, m_ids.at(node));
    }
    m_out.Record(RecordType::MessageEnd);
    return m_out.Take();
}

std::int32_t StreamWriter::NextId() {
    if (m_nextId > INT32_MAX) throw Error("the graph needs more than 2^31 - 1 ids");
    return static_cast<std::int32_t>(m_nextId++);
}

StreamWriter::Id StreamWriter::ObjectId(const Node& node) {
    if (&node == m_lastLookedUp) return {m_lastId, false};
    const std::int32_t fresh = NextId();
    const auto [entry, isNew] = m_ids.try_emplace(&node, fresh);
    m_lastLookedUp = &node;
    m_lastId = entry->second;
    return {entry->second, isNew};
}

void StreamWriter::EnsureLibrary(const std::string& library) {
    if (library.empty() || m_libraries.contains(library)) return;
    const std::int32_t id = NextId();
    m_lastLookedUp = nullptr; // .NET looked up a string made for the library
    m_libraries.emplace(library, id);
    FlushNulls();
    m_out.Record(RecordType::BinaryLibrary);
    m_out.Int32(id);
    m_out.String(library);
}

void StreamWriter::FlushNulls() {
    if (m_pendingNulls == 0) return;
    if (m_pendingNulls == 1) {
        m_out.Record(RecordType::ObjectNull);
    } else if (m_pendingNulls < 256) {
        m_out.Record(RecordType::ObjectNullMultiple256);
        m_out.Byte(static_cast<std::uint8_t>(m_pendingNulls));
    } else {
        m_out.Record(RecordType::ObjectNullMultiple);
        m_out.Int32(static_cast<std::int32_t>(m_pendingNulls));
    }
    m_pendingNulls = 0;
}

void StreamWriter::WriteTopLevel(const Node& node, std::int32_t id) {
    switch (node.Kind()) {
    case NodeKind::String:
        m_out.Record(RecordType::BinaryObjectString);
        m_out.Int32(id);
        m_out.String(static_cast<const StringNode&>(node).Text());
        return;
    case NodeKind::Class:
        WriteClass(static_cast<const ClassNode&>(node), id);
        return;
    case NodeKind::Array:
        WriteArray(static_cast<const ArrayNode&>(node), id);
        return;
    }
}

void StreamWriter::WriteClass(const ClassNode& node, std::int32_t id) {
    if (++m_inlineDepth > kMaxInlineDepth)
        throw Error("value types nested more than " + std::to_string(kMaxInlineDepth) + " deep in " +
                    node.Name() + " (does one contain itself?)");
    const std::vector<MemberInfo>& members = node.Info().members;
    const std::span<const Value> values = node.Values();
    EnsureLibrary(node.Library());
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!NeedsNoLibrary(members[i].type)) EnsureLibrary(LibraryOfValue(values[i], members[i].type));
    WriteClassHeader(node, id);
    for (std::size_t i = 0; i < members.size(); ++i)
        WriteSlot(members[i].type, values[i], Nulls::OneByOne, {&node, i});
    --m_inlineDepth;
}

std::optional<std::int32_t> StreamWriter::ReusableMetadata(const ClassInfo& info, std::int32_t id) {
    if (const auto known = m_reusable.find(&info); known != m_reusable.end()) return known->second;
    // .NET keeps the first record of each class and reuses it for instances with the same members.
    const auto [first, isFirst] =
        m_firstRecords.try_emplace(info.name + '\n' + info.library, FirstRecord{id, &info});
    if (isFirst || *first->second.info == info) {
        m_reusable.emplace(&info, first->second.objectId);
        return isFirst ? std::nullopt : std::optional(first->second.objectId);
    }
    return std::nullopt;
}

void StreamWriter::WriteClassHeader(const ClassNode& node, std::int32_t id) {
    const ClassInfo& info = node.Info();
    if (const std::optional<std::int32_t> metadataId = ReusableMetadata(info, id)) {
        m_out.Record(RecordType::ClassWithId);
        m_out.Int32(id);
        m_out.Int32(*metadataId);
        return;
    }
    std::vector<TypeInfo> types;
    for (std::size_t i = 0; i < info.members.size(); ++i) {
        types.push_back(WrittenType(info.members[i].type, node.Values()[i]));
        EnsureLibrary(LibraryOfType(types.back()));
    }
    m_out.Record(info.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                      : RecordType::ClassWithMembersAndTypes);
    m_out.Int32(id);
    m_out.String(info.name);
    m_out.Int32(static_cast<std::int32_t>(info.members.size()));
    for (const MemberInfo& member : info.members)
        m_out.String(member.name);
    for (const TypeInfo& type : types)
        m_out.Byte(static_cast<std::uint8_t>(type.binaryType));
    for (const TypeInfo& type : types)
        WriteTypeInfo(type);
    if (!info.library.empty()) m_out.Int32(m_libraries.at(info.library));
}

void StreamWriter::WriteArray(const ArrayNode& node, std::int32_t id) {
    EnsureLibrary(LibraryOfType(node.ElementType()));
    WriteArrayHeader(node, id);
    const Nulls nulls = node.Shape() == ArrayShape::Single ? Nulls::Runs : Nulls::OneByOne;
    const std::span<const Value> items = node.Items();
    for (std::size_t i = 0; i < items.size(); ++i)
        WriteSlot(node.ElementType(), items[i], nulls, {nullptr, i});
    FlushNulls();
}

void StreamWriter::WriteArrayHeader(const ArrayNode& node, std::int32_t id) {
    const TypeInfo& element = node.ElementType();
    const auto length = node.Lengths()[0];
    if (node.Shape() == ArrayShape::Single && !node.HasOffset()) {
        const BinaryType type = element.binaryType;
        if (type == BinaryType::Primitive || type == BinaryType::String || type == BinaryType::Object) {
            m_out.Record(type == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                         : type == BinaryType::String  ? RecordType::ArraySingleString
                                                       : RecordType::ArraySingleObject);
            m_out.Int32(id);
            m_out.Int32(length);
            if (type == BinaryType::Primitive) WriteTypeInfo(element);
            return;
        }
    }
    const int offset = node.HasOffset() ? 3 : 0; // SingleOffset, JaggedOffset, RectangularOffset
    m_out.Record(RecordType::BinaryArray);
    m_out.Int32(id);
    m_out.Byte(static_cast<std::uint8_t>(static_cast<int>(node.Shape()) + offset));
    m_out.Int32(static_cast<std::int32_t>(node.Rank()));
    for (std::int32_t dimension : node.Lengths())
        m_out.Int32(dimension);
    if (offset != 0)
        for (std::int32_t bound : node.LowerBounds())
            m_out.Int32(bound);
    m_out.Byte(static_cast<std::uint8_t>(element.binaryType));
    WriteTypeInfo(element);
}

void StreamWriter::WriteTypeInfo(const TypeInfo& type) {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        if (!Internal::IsPrimitiveCode(static_cast<std::uint8_t>(type.primitive)))
            throw Error("type " + type.Describe() + " has no valid primitive kind");
        m_out.Byte(static_cast<std::uint8_t>(type.primitive));
        return;
    case BinaryType::SystemClass:
        m_out.String(type.className);
        return;
    case BinaryType::Class:
        if (type.library.empty()) throw Error("class type " + type.className + " names no library");
        m_out.String(type.className);
        m_out.Int32(m_libraries.at(type.library));
        return;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
        return;
    }
    throw Error("unknown binary type " + std::to_string(static_cast<int>(type.binaryType)));
}

void StreamWriter::WriteSlot(const TypeInfo& declared, const Value& value, Nulls nulls, Place place) {
    if (value.IsNull()) {
        ++m_pendingNulls;
        if (nulls == Nulls::OneByOne) FlushNulls();
        return;
    }
    FlushNulls();
    const PrimitiveValue* primitive = value.TryPrimitive();
    if (declared.binaryType == BinaryType::Primitive) {
        if (!primitive || TypeOf(*primitive) != declared.primitive)
            throw Error(place.Describe() + ": expected " + PrimitiveTypeName(declared.primitive) +
                        ", found " + value.Describe());
        m_out.Primitive(*primitive);
    } else if (primitive) {
        m_out.Record(RecordType::MemberPrimitiveTyped);
        m_out.Byte(static_cast<std::uint8_t>(TypeOf(*primitive)));
        m_out.Primitive(*primitive);
    } else {
        WriteNode(declared, *value.TryNode());
    }
}

void StreamWriter::WriteNode(const TypeInfo& declared, const Node& node) {
    if (node.Kind() == NodeKind::String) return WriteString(static_cast<const StringNode&>(node));
    const auto* instance = node.Kind() == NodeKind::Class ? static_cast<const ClassNode*>(&node) : nullptr;
    // Declared as Object, a value type is boxed: an object of its own, written later.
    if (instance && instance->IsValueType() && declared.binaryType != BinaryType::Object)
        return WriteClass(*instance, -NextId());
    WriteReference(node);
}

void StreamWriter::WriteString(const StringNode& node) {
    const Id id = ObjectId(node);
    if (id.isNew) {
        m_out.Record(RecordType::BinaryObjectString);
        m_out.Int32(id.value);
        m_out.String(node.Text());
    } else {
        m_out.Record(RecordType::MemberReference);
        m_out.Int32(id.value);
    }
}

void StreamWriter::WriteReference(const Node& node) {
    const Id id = ObjectId(node);
    if (id.isNew) m_queue.push_back(&node);
    m_out.Record(RecordType::MemberReference);
    m_out.Int32(id.value);
}

} // namespace

std::vector<std::uint8_t> Write(const Value& root, std::size_t expectedBytes) {
    return StreamWriter(expectedBytes).Run(root);
}

} // namespace Fernix::Platform::Nrbf
