/*
 * Parses a byte stream into a graph of nodes and hands it out as a Document. Read starts a
 * StreamReader, whose Run checks the header, reads object records until MessageEnd and then fills
 * in references that pointed ahead. Objects nest by recursion: ReadObject leads to ReadClass or
 * ReadArray, which call ReadSlot for their values, which may come back to ReadObject. Class
 * instances and arrays are registered by id before their contents are read, so inner records can
 * link back to them. A Document with cycles keeps the node list in order to cut them later.
 */
#include "platform/nrbf/NrbfReader.h"

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/GraphCycles.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/WireFormat.h"

#include <unordered_map>
#include <utility>

namespace Fernix::Platform::Nrbf {

namespace {

using Internal::BinaryArrayType;
using Internal::ByteReader;
using Internal::RecordType;
using Internal::RecordTypeName;

// A range test, so it relies on the class record codes being consecutive.
bool IsClassRecord(RecordType type) {
    return type >= RecordType::ClassWithId && type <= RecordType::ClassWithMembersAndTypes;
}

bool IsArrayRecord(RecordType type) {
    return type == RecordType::BinaryArray ||
           (type >= RecordType::ArraySinglePrimitive && type <= RecordType::ArraySingleString);
}

// These records carry an object id and become nodes. Nulls, references and typed primitives do
// not, so they can fill a slot but cannot stand at the top level.
bool IsObjectRecord(RecordType type) {
    return IsClassRecord(type) || IsArrayRecord(type) || type == RecordType::BinaryObjectString;
}

// What an array record states ahead of its items. Lower bounds stay empty unless the record
// carries them.
struct ArrayLayout {
    ArrayShape shape = ArrayShape::Single;
    TypeInfo element;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
};

// Serves one stream: ids, budget and depth build up during Run, which may also move the node list
// out at the end.
class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : m_in(bytes), m_limits(limits), m_itemsLeft(limits.maxArrayItems) {}

    Document Run();

private:
    void ReadHeader();
    void ReadTopLevelRecords();
    RecordType NextRecordAfterLibraries(std::size_t& start);
    void ReadLibrary(std::size_t start);
    const std::string& LibraryName(std::int32_t id, std::size_t at) const;
    NodePtr ReadObject(RecordType type, std::size_t start);
    NodePtr ReadClass(RecordType type, std::size_t start);
    ClassInfoPtr ReadClassInfo(RecordType type, std::size_t start);
    TypeInfo ReadTypeInfo(BinaryType type);
    PrimitiveType ReadPrimitiveType(const char* what);
    NodePtr ReadArray(RecordType type, std::size_t start);
    ArrayLayout ReadBinaryArrayLayout(std::size_t start);
    std::size_t ClaimItems(const ArrayLayout& layout, std::size_t start);
    // Reads one member value or array item into `slot`; returns how many slots it fills (a null
    // run fills up to `nullRunRoom`, which is zero for class members).
    std::size_t ReadSlot(Value& slot, const TypeInfo& type, std::size_t nullRunRoom);
    std::size_t ReadNullRun(RecordType type, std::size_t nullRunRoom, std::size_t start);
    void ReadReference(Value& slot, std::size_t start);
    void Register(std::int32_t id, const NodePtr& node, std::size_t start);
    void ResolveForwardReferences();

    // The slot pointer stays valid until the end of the read because nodes are kept alive by
    // m_objects and their value vectors are not resized after construction.
    struct ForwardReference {
        Value* slot;
        std::int32_t id;
        std::size_t offset;
    };

    ByteReader m_in;
    ReadLimits m_limits;
    // One budget for all arrays of the stream together; ClaimItems takes from it and nothing is
    // given back.
    std::size_t m_itemsLeft;
    // Number of object records currently open inside others, counted by ReadSlot; a top-level
    // record is read at 0.
    std::size_t m_depth = 0;
    std::int32_t m_rootId = 0;
    std::unordered_map<std::int32_t, NodePtr> m_objects;
    // The registered nodes in order of registration, for the cycle check and for cutting links.
    std::vector<NodePtr> m_inOrder;
    // Keyed by the object id of the class record that defined the metadata, since ClassWithId
    // names it that way.
    std::unordered_map<std::int32_t, ClassInfoPtr> m_metadata;
    std::unordered_map<std::int32_t, std::string> m_libraries;
    std::vector<ForwardReference> m_forward;
};

// The root is looked up only after all records are read, so it may stand anywhere in the stream.
// The failure points at byte 1, where the root id follows the record type byte.
Document StreamReader::Run() {
    try {
        ReadHeader();
        ReadTopLevelRecords();
        ResolveForwardReferences();
        const auto root = m_objects.find(m_rootId);
        if (root == m_objects.end())
            m_in.FailAt("the root object " + std::to_string(m_rootId) + " is not in the stream", 1);
        // Must follow ResolveForwardReferences, since a reference that pointed ahead may be the
        // link that closes a cycle. Without a cycle the list is left behind, and the graph is then
        // owned through its root alone.
        const bool cyclic = Internal::HasCycle(m_inOrder);
        return Document(root->second, m_in.Offset(), cyclic ? std::move(m_inOrder) : std::vector<NodePtr>{});
    } catch (...) {
        CutLinks(m_inOrder); // references read so far may already close a cycle
        throw;
    }
}

void StreamReader::ReadHeader() {
    if (m_in.Remaining() == 0) m_in.Fail("the stream is empty");
    if (m_in.Byte("record type") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        m_in.FailAt("the stream does not start with a SerializedStreamHeader", 0);
    m_rootId = m_in.Int32("SerializedStreamHeader");
    m_in.Int32("SerializedStreamHeader"); // header id: remoting headers, read as ordinary records
    // Remembered so that a wrong version is reported where the major number begins, at byte 9: one
    // type byte and two four-byte ids come before it.
    const std::size_t versionAt = m_in.Offset();
    const std::int32_t major = m_in.Int32("SerializedStreamHeader");
    const std::int32_t minor = m_in.Int32("SerializedStreamHeader");
    if (major != 1 || minor != 0)
        m_in.FailAt("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0",
                    versionAt);
}

void StreamReader::ReadTopLevelRecords() {
    for (;;) {
        std::size_t start = 0;
        const RecordType type = NextRecordAfterLibraries(start);
        if (type == RecordType::MessageEnd) return;
        if (!IsObjectRecord(type))
            m_in.FailAt(RecordTypeName(static_cast<std::uint8_t>(type)) +
                            " where an object record was expected",
                        start);
        // The returned pointer can be dropped because Register has already stored the node.
        ReadObject(type, start);
    }
}

// Library records may stand before any record, even between the values of an object, so both the
// top level and ReadSlot fetch records through here. On return `start` is the offset of the
// returned record, not of a library that preceded it.
RecordType StreamReader::NextRecordAfterLibraries(std::size_t& start) {
    for (;;) {
        start = m_in.Offset();
        const std::uint8_t code = m_in.Byte("record type");
        const auto type = static_cast<RecordType>(code);
        // Tested ahead of the general code check so that these records get a message of their own.
        if (type == RecordType::MethodCall || type == RecordType::MethodReturn)
            m_in.FailAt("remoting method records (" + RecordTypeName(code) + ") are not supported", start);
        if (!Internal::IsRecordTypeCode(code)) m_in.FailAt(RecordTypeName(code), start);
        if (type != RecordType::BinaryLibrary) return type;
        ReadLibrary(start);
    }
}

void StreamReader::ReadLibrary(std::size_t start) {
    const std::int32_t id = m_in.Int32("BinaryLibrary");
    std::string name = m_in.String("library name");
    if (name.empty()) m_in.FailAt("library " + std::to_string(id) + " has an empty name", start);
    if (!m_libraries.emplace(id, std::move(name)).second)
        m_in.FailAt("library id " + std::to_string(id) + " is declared twice", start);
}

// The lookup happens at once, so a library must be declared before the first record that names it.
// `at` is the offset of the id, for the message.
const std::string& StreamReader::LibraryName(std::int32_t id, std::size_t at) const {
    const auto library = m_libraries.find(id);
    if (library == m_libraries.end()) m_in.FailAt("library " + std::to_string(id) + " is not declared", at);
    return library->second;
}

// Callers have checked IsObjectRecord, so what is neither class nor array is a BinaryObjectString.
NodePtr StreamReader::ReadObject(RecordType type, std::size_t start) {
    if (IsClassRecord(type)) return ReadClass(type, start);
    if (IsArrayRecord(type)) return ReadArray(type, start);
    const std::int32_t id = m_in.Int32("BinaryObjectString");
    NodePtr text = MakeString(m_in.String("BinaryObjectString"));
    Register(id, text, start);
    return text;
}

// A ClassWithId record reuses the layout of an earlier class record; the other class records bring
// their own. Either way the node is first made with null values and then filled in place.
NodePtr StreamReader::ReadClass(RecordType type, std::size_t start) {
    const std::int32_t id = m_in.Int32("object id");
    ClassInfoPtr info;
    if (type == RecordType::ClassWithId) {
        const std::int32_t metadataId = m_in.Int32("ClassWithId");
        const auto metadata = m_metadata.find(metadataId);
        if (metadata == m_metadata.end())
            m_in.FailAt("ClassWithId refers to class metadata " + std::to_string(metadataId) +
                            " that no earlier class record defines",
                        start);
        info = metadata->second;
    } else {
        info = ReadClassInfo(type, start);
    }
    // Every member takes at least one byte.
    if (info->members.size() > m_in.Remaining())
        m_in.FailAt("class " + info->name + " needs more member values than bytes remain", start);
    // A negative id marks a value type. The values start as null, which ReadSlot relies on when it
    // meets a null record.
    auto node = std::make_shared<ClassNode>(info, std::vector<Value>(info->members.size()), id < 0);
    // Before the members, so that a member can refer to the object that contains it.
    Register(id, node, start);
    // Also before the members: in a linked list, object 1 may hold its successor as a ClassWithId
    // that names metadata 1. The id is new here because Register refuses duplicates. Objects read
    // from ClassWithId add no entry, so their ids cannot be named as metadata.
    if (type != RecordType::ClassWithId) m_metadata.emplace(id, info);
    for (std::size_t i = 0; i < info->members.size(); ++i)
        ReadSlot(node->Values()[i], info->members[i].type, 0);
    return node;
}

// Reads in wire order: class name, member count, all member names, then types if the record has
// them, then the library id if it has one. A system class has no library id and keeps an empty
// library name.
ClassInfoPtr StreamReader::ReadClassInfo(RecordType type, std::size_t start) {
    auto info = std::make_shared<ClassInfo>();
    info->name = m_in.String("class name");
    const std::int32_t count = m_in.Int32("member count");
    // A member name takes at least one byte.
    if (count < 0 || static_cast<std::size_t>(count) > m_in.Remaining())
        m_in.FailAt("class " + info->name + " declares " + std::to_string(count) + " members", start);
    info->members.resize(static_cast<std::size_t>(count));
    for (MemberInfo& member : info->members)
        member.name = m_in.String("member name");
    const bool typed =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    if (typed) {
        // The stream lists the type codes of all members first and the details of those types
        // afterwards, so the codes are collected before ReadTypeInfo may consume more bytes.
        std::vector<BinaryType> binaryTypes;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::size_t at = m_in.Offset();
            const std::uint8_t code = m_in.Byte("member types");
            if (!Internal::IsBinaryTypeCode(code))
                m_in.FailAt("unknown binary type " + std::to_string(code) + " in class " + info->name, at);
            binaryTypes.push_back(static_cast<BinaryType>(code));
        }
        for (std::size_t i = 0; i < binaryTypes.size(); ++i)
            info->members[i].type = ReadTypeInfo(binaryTypes[i]);
    } // else the members stay Object: without types every member value is a record of its own
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        // Taken in its own statement because the evaluation order of function arguments is
        // unspecified, and reading the id moves the offset.
        const std::size_t at = m_in.Offset();
        info->library = LibraryName(m_in.Int32("library id"), at);
    }
    return info;
}

// Consumes just what follows a type code: a primitive code, a class name, a class name with a
// library id, or nothing. Calling it for members out of order would misread the rest of the
// stream.
TypeInfo StreamReader::ReadTypeInfo(BinaryType type) {
    switch (type) {
    case BinaryType::Primitive:
        return TypeInfo::Primitive(ReadPrimitiveType("member type"));
    case BinaryType::PrimitiveArray:
        return TypeInfo::PrimitiveArray(ReadPrimitiveType("member type"));
    case BinaryType::SystemClass:
        return TypeInfo::SystemClass(m_in.String("class name"));
    case BinaryType::Class: {
        std::string name = m_in.String("class name");
        const std::size_t at = m_in.Offset();
        return TypeInfo::Class(std::move(name), LibraryName(m_in.Int32("library id"), at));
    }
    case BinaryType::String:
        return TypeInfo::String();
    case BinaryType::Object:
        return TypeInfo::Object();
    case BinaryType::ObjectArray:
        return TypeInfo::ObjectArray();
    case BinaryType::StringArray:
        return TypeInfo::StringArray();
    }
    // Both callers test the code with IsBinaryTypeCode first, so this covers only a value that no
    // case names.
    m_in.Fail("unknown binary type");
}

PrimitiveType StreamReader::ReadPrimitiveType(const char* what) {
    const std::size_t at = m_in.Offset();
    const std::uint8_t code = m_in.Byte(what);
    if (!Internal::IsPrimitiveCode(code)) m_in.FailAt("invalid primitive type " + std::to_string(code), at);
    return static_cast<PrimitiveType>(code);
}

NodePtr StreamReader::ReadArray(RecordType type, std::size_t start) {
    const std::int32_t id = m_in.Int32("object id");
    ArrayLayout layout;
    if (type == RecordType::BinaryArray) {
        layout = ReadBinaryArrayLayout(start);
    } else {
        layout.lengths = {m_in.Int32("array length")};
        layout.element = type == RecordType::ArraySinglePrimitive
                             ? TypeInfo::Primitive(ReadPrimitiveType("array"))
                         : type == RecordType::ArraySingleString ? TypeInfo::String()
                                                                 : TypeInfo::Object();
    }
    // Has to come before the node is made, since the count sizes the vector allocated there.
    const std::size_t count = ClaimItems(layout, start);
    auto node =
        std::make_shared<ArrayNode>(layout.shape, std::move(layout.element), std::move(layout.lengths),
                                    std::move(layout.lowerBounds), std::vector<Value>(count));
    // Registered while the items are still null, so that an item can refer to its own array.
    Register(id, node, start);
    const std::span<Value> items = node->Items();
    // Advances by the slots filled, not by one. With 5 items stored as a value, a run of 3 nulls
    // and a value, i goes 0, 1, 4, 5, and the run sees room for 4.
    for (std::size_t i = 0; i < items.size();)
        i += ReadSlot(items[i], node->ElementType(), items.size() - i);
    return node;
}

// Checks rank and codes itself although the ArrayNode constructor checks the shape again, because
// a failure here carries the stream offset.
ArrayLayout StreamReader::ReadBinaryArrayLayout(std::size_t start) {
    ArrayLayout layout;
    const std::uint8_t kind = m_in.Byte("BinaryArray");
    if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
        m_in.FailAt("unknown binary array type " + std::to_string(kind), start);
    const bool offset = kind >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset);
    // The kinds with lower bounds repeat the three plain ones in the same order, 3 higher: kind 5
    // gives 5 - 3 = 2, Rectangular. ArrayShape must therefore keep its order.
    layout.shape = static_cast<ArrayShape>(offset ? kind - 3 : kind);
    const std::int32_t rank = m_in.Int32("array rank");
    const std::int32_t maxRank = layout.shape == ArrayShape::Rectangular ? ArrayNode::kMaxRank : 1;
    if (rank < 1 || rank > maxRank)
        m_in.FailAt("array rank " + std::to_string(rank) + " is out of range", start);
    for (std::int32_t i = 0; i < rank; ++i)
        layout.lengths.push_back(m_in.Int32("array lengths"));
    for (std::int32_t i = 0; offset && i < rank; ++i)
        layout.lowerBounds.push_back(m_in.Int32("array lower bounds"));
    const std::uint8_t code = m_in.Byte("array element type");
    if (!Internal::IsBinaryTypeCode(code)) m_in.FailAt("unknown binary type " + std::to_string(code), start);
    layout.element = ReadTypeInfo(static_cast<BinaryType>(code));
    return layout;
}

// Returns the product of the dimensions after charging it to the budget; a zero length makes it 0.
std::size_t StreamReader::ClaimItems(const ArrayLayout& layout, std::size_t start) {
    std::size_t count = 1;
    for (std::int32_t length : layout.lengths) {
        if (length < 0) m_in.FailAt("array length " + std::to_string(length) + " is negative", start);
        // Dividing the budget avoids an overflowing product. With 1000 items left and lengths 50
        // and 30, the first passes as 1 <= 20 and the second fails as 50 > 33. The zero test
        // guards the division.
        if (length != 0 && count > m_itemsLeft / static_cast<std::size_t>(length))
            m_in.FailAt("arrays hold more than " + std::to_string(m_limits.maxArrayItems) + " items in total",
                        start);
        count *= static_cast<std::size_t>(length);
    }
    if (count > m_itemsLeft)
        m_in.FailAt("arrays hold more than " + std::to_string(m_limits.maxArrayItems) + " items in total",
                    start);
    // Primitive items are stored without null runs, so the remaining bytes bound their number: 10
    // bytes hold at most 2 items of 4 bytes. For other element types a short null run can stand
    // for many items, so only the budget limits them.
    if (layout.element.binaryType == BinaryType::Primitive &&
        count > m_in.Remaining() / Internal::MinimumEncodedSize(layout.element.primitive))
        m_in.FailAt("array of " + std::to_string(count) + " " + PrimitiveTypeName(layout.element.primitive) +
                        " is longer than the rest of the stream",
                    start);
    m_itemsLeft -= count;
    return count;
}

std::size_t StreamReader::ReadSlot(Value& slot, const TypeInfo& type, std::size_t nullRunRoom) {
    // A slot declared primitive holds the bare value with no record type byte, so this has to be
    // decided before a record is fetched. For other slots the record itself decides what is
    // stored.
    if (type.binaryType == BinaryType::Primitive) {
        slot = m_in.Primitive(type.primitive);
        return 1;
    }
    std::size_t start = 0;
    const RecordType record = NextRecordAfterLibraries(start);
    switch (record) {
    case RecordType::ObjectNull:
        // Nothing is written because the slot is still null from the creation of its node.
        return 1;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple:
        return ReadNullRun(record, nullRunRoom, start);
    case RecordType::MemberPrimitiveTyped:
        // The value carries its own primitive type code, as the slot's declared type does not give
        // one.
        slot = m_in.Primitive(ReadPrimitiveType("MemberPrimitiveTyped"));
        return 1;
    case RecordType::MemberReference:
        ReadReference(slot, start);
        return 1;
    default:
        break;
    }
    if (!IsObjectRecord(record))
        m_in.FailAt(RecordTypeName(static_cast<std::uint8_t>(record)) + " where a value was expected", start);
    // Bounds the recursion through ReadObject and so the stack. With a limit of 2, a top-level
    // object may hold an object that holds another, but a further level is refused; strings count
    // as a level too.
    if (m_depth >= m_limits.maxDepth)
        m_in.FailAt("records nest more than " + std::to_string(m_limits.maxDepth) + " deep", start);
    ++m_depth;
    slot = ReadObject(record, start);
    // Skipped when ReadObject throws, which does no harm because an error ends the whole read.
    --m_depth;
    return 1;
}

std::size_t StreamReader::ReadNullRun(RecordType type, std::size_t nullRunRoom, std::size_t start) {
    // The two records differ only in the width of the count, one byte or a signed 32-bit number;
    // the wider type holds both.
    const std::int64_t count = type == RecordType::ObjectNullMultiple256 ? m_in.Byte("ObjectNullMultiple256")
                                                                         : m_in.Int32("ObjectNullMultiple");
    if (nullRunRoom == 0) m_in.FailAt("a run of nulls stands for a class member", start);
    // A count of 0 would leave the index in ReadArray where it was, and a negative one must be
    // caught before the cast to unsigned.
    if (count < 1 || static_cast<std::uint64_t>(count) > nullRunRoom)
        m_in.FailAt("a run of " + std::to_string(count) + " nulls does not fit the " +
                        std::to_string(nullRunRoom) + " items left in the array",
                    start);
    return static_cast<std::size_t>(count);
}

// Links at once if the target is registered, which includes objects still being read. Otherwise
// the slot stays null and is noted for ResolveForwardReferences; id 0 ends there as undefined,
// since Register refuses it.
void StreamReader::ReadReference(Value& slot, std::size_t start) {
    const std::int32_t id = m_in.Int32("MemberReference");
    // .NET writes value types in place only; a shared one would be copied at every reference.
    if (id < 0) m_in.FailAt("MemberReference to value type " + std::to_string(id), start);
    const auto target = m_objects.find(id);
    if (target != m_objects.end())
        slot = target->second;
    else
        m_forward.push_back({&slot, id, start});
}

// Class instances, strings and arrays share one id space, and value types with their negative ids
// are entered too, so a repeat among any of them is caught.
void StreamReader::Register(std::int32_t id, const NodePtr& node, std::size_t start) {
    if (id == 0) m_in.FailAt("object id 0 is not allowed", start);
    if (!m_objects.emplace(id, node).second)
        m_in.FailAt("object id " + std::to_string(id) + " appears twice", start);
    m_inOrder.push_back(node);
}

// Runs once all records are read, when an id still not found cannot turn up later. The error names
// the offset of the reference, not the end of the stream.
void StreamReader::ResolveForwardReferences() {
    for (const ForwardReference& reference : m_forward) {
        const auto target = m_objects.find(reference.id);
        if (target == m_objects.end())
            m_in.FailAt("MemberReference to object " + std::to_string(reference.id) +
                            ", which the stream never defines",
                        reference.offset);
        *reference.slot = target->second;
    }
}

} // namespace

Document::Document(Value root, std::size_t length, std::vector<NodePtr> cyclicGraph)
    : m_root(std::move(root)), m_length(length), m_cyclicGraph(std::move(cyclicGraph)) {}

// A plain move would leave the source root as a link with an empty pointer, for which IsNode is
// still true. The exchange makes it a proper null, and the emptied list leaves the source with no
// links to cut.
Document::Document(Document&& other) noexcept
    : m_root(std::exchange(other.m_root, Value())), m_length(other.m_length),
      m_cyclicGraph(std::exchange(other.m_cyclicGraph, {})) {}

Document& Document::operator=(Document&& other) noexcept {
    // Without this test, assigning a document to itself would cut the links of its own graph.
    if (this != &other) {
        // The old cycles must be cut while the old list is still here; once it is overwritten,
        // nodes that hold each other could no longer be freed.
        ReleaseCycles();
        m_root = std::exchange(other.m_root, Value());
        m_length = other.m_length;
        m_cyclicGraph = std::exchange(other.m_cyclicGraph, {});
    }
    return *this;
}

// A NodePtr kept beyond the document still reaches its children if the graph had no cycle, but in
// a cyclic graph the nodes lose their links here.
Document::~Document() {
    ReleaseCycles();
}

void Document::ReleaseCycles() {
    // Cutting comes first, since clearing the list alone would leave the nodes of a cycle owning
    // each other. For a graph without cycles the list is empty and nothing happens.
    CutLinks(m_cyclicGraph);
    m_cyclicGraph.clear();
}

Document Read(std::span<const std::uint8_t> stream, const ReadLimits& limits) {
    return StreamReader(stream, limits).Run();
}

} // namespace Fernix::Platform::Nrbf
