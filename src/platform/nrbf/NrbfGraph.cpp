/*
 * Implements checked access, construction and freeing for the object graph. The Try functions of
 * Value narrow a stored link by its kind tag; the As functions and the getters of ClassNode build
 * on them and turn a miss into an Error that says what was found. Node constructors refuse values
 * that do not match the declared shape, so later lookups can index without checking again. Freeing
 * goes through DetachChildren: destructors use it to unwind long chains in a loop, and CutLinks
 * uses it to open cycles, which shared ownership alone would not free.
 */
#include "platform/nrbf/NrbfGraph.h"

#include "platform/nrbf/NrbfError.h"

namespace Fernix::Platform::Nrbf {

namespace {

void MoveNodesOut(std::span<Value> values, std::vector<NodePtr>& out) {
    for (Value& value : values) {
        if (!value.IsNode()) continue;
        out.push_back(value.AsNode());
        // AsNode returns a reference, so the line above copied the pointer. Without this reset the
        // use count seen in ReleaseChildren would stay above 1 and the grandchildren would not be
        // taken along.
        value = Value();
    }
}

// The kind tag decides the cast, so it must match the node's real type; a null node gives null.
template <class Wanted> const Wanted* NodeAs(const Node* node, NodeKind kind) {
    return node && node->Kind() == kind ? static_cast<const Wanted*>(node) : nullptr;
}

// Throws when the dimensions do not hold exactly `items` elements.
void CheckElementCount(std::span<const std::int32_t> lengths, std::size_t items) {
    std::size_t count = 1;
    for (std::int32_t length : lengths) {
        // The sign is tested before the cast below, which would turn -1 into a huge size_t.
        if (length < 0) throw Error("array length " + std::to_string(length) + " is negative");
        if (__builtin_mul_overflow(count, static_cast<std::size_t>(length), &count))
            throw Error("array dimensions overflow");
    }
    if (count != items)
        throw Error("array dimensions hold " + std::to_string(count) + " items but " + std::to_string(items) +
                    " were given");
}

std::int32_t SingleLength(const std::vector<Value>& items) {
    if (items.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("array longer than 2^31 - 1 items");
    return static_cast<std::int32_t>(items.size());
}

} // namespace

Value::Value(NodePtr node) {
    // An empty pointer leaves the monostate in place, so IsNode on the new value means there is a
    // node to dereference.
    if (node) m_data = std::move(node);
}

const Node* Value::TryNode() const {
    const NodePtr* node = std::get_if<NodePtr>(&m_data);
    return node ? node->get() : nullptr;
}

const std::string* Value::TryString() const {
    const StringNode* node = NodeAs<StringNode>(TryNode(), NodeKind::String);
    return node ? &node->Text() : nullptr;
}

const ClassNode* Value::TryClass() const {
    return NodeAs<ClassNode>(TryNode(), NodeKind::Class);
}

const ArrayNode* Value::TryArray() const {
    return NodeAs<ArrayNode>(TryNode(), NodeKind::Array);
}

const PrimitiveValue& Value::AsPrimitive() const {
    if (const PrimitiveValue* primitive = TryPrimitive()) return *primitive;
    ThrowNot("a primitive");
}

const NodePtr& Value::AsNode() const {
    if (const NodePtr* node = std::get_if<NodePtr>(&m_data)) return *node;
    ThrowNot("an object");
}

const std::string& Value::AsString() const {
    if (const std::string* text = TryString()) return *text;
    ThrowNot("String");
}

const ClassNode& Value::AsClass() const {
    if (const ClassNode* node = TryClass()) return *node;
    ThrowNot("a class instance");
}

const ArrayNode& Value::AsArray() const {
    if (const ArrayNode* node = TryArray()) return *node;
    ThrowNot("an array");
}

std::string Value::Describe() const {
    if (IsNull()) return "null";
    if (const PrimitiveValue* primitive = TryPrimitive()) return PrimitiveTypeName(TypeOf(*primitive));
    if (TryString()) return "String";
    if (const ClassNode* node = TryClass()) return "class " + node->Name();
    // The other two node kinds were ruled out above, which leaves the array.
    return "array";
}

void Value::ThrowNot(const char* expected) const {
    throw Error(std::string("expected ") + expected + ", found " + Describe());
}

void Node::ReleaseChildren(std::span<Value> children) {
    std::vector<NodePtr> pending;
    MoveNodesOut(children, pending);
    // Each popped node dies at the end of its turn, after its own links went to the list. For a
    // chain A, B, C with no other owners the list holds A, then B, then C, and the stack stays
    // flat.
    while (!pending.empty()) {
        NodePtr node = std::move(pending.back());
        pending.pop_back();
        // Only the last owner takes the grandchildren along; the node then dies childless.
        if (node.use_count() == 1) node->DetachChildren(pending);
    }
}

void CutLinks(std::span<const NodePtr> nodes) {
    // The collected links are dropped together on return, when each listed node has already lost
    // its children.
    std::vector<NodePtr> links;
    for (const NodePtr& node : nodes)
        node->DetachChildren(links);
}

std::shared_ptr<StringNode> MakeString(std::string text) {
    return std::make_shared<StringNode>(std::move(text));
}

std::optional<std::size_t> ClassInfo::IndexOf(std::string_view member) const {
    // A linear search; if two members share a name, the first one is found.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return i;
    return std::nullopt;
}

ClassNode::ClassNode(ClassInfoPtr info, std::vector<Value> values, bool valueType)
    : Node(NodeKind::Class), m_info(std::move(info)), m_values(std::move(values)), m_valueType(valueType) {
    // Must come before the size check, which reads through the pointer. Equal sizes are what lets
    // FindMember use a member index as a value index.
    if (!m_info) throw Error("class instance without class metadata");
    if (m_values.size() != m_info->members.size())
        throw Error("class " + m_info->name + " has " + std::to_string(m_info->members.size()) +
                    " members but " + std::to_string(m_values.size()) + " values were given");
}

ClassNode::~ClassNode() {
    // Has to run before m_values is destroyed, or each value would free its node from inside this
    // destructor, going one level deeper per link.
    ReleaseChildren(m_values);
}

const Value* ClassNode::FindMember(std::string_view name) const {
    std::optional<std::size_t> index = m_info->IndexOf(name);
    return index ? &m_values[*index] : nullptr;
}

Value* ClassNode::FindMember(std::string_view name) {
    std::optional<std::size_t> index = m_info->IndexOf(name);
    return index ? &m_values[*index] : nullptr;
}

const Value& ClassNode::Member(std::string_view name) const {
    if (const Value* value = FindMember(name)) return *value;
    ThrowNoMember(name);
}

void ClassNode::SetMember(std::string_view name, Value value) {
    Value* slot = FindMember(name);
    if (!slot) ThrowNoMember(name);
    *slot = std::move(value);
}

const std::string& ClassNode::GetString(std::string_view member) const {
    // A member that exists but holds null also fails here, with "found null" in the message.
    if (const std::string* text = Member(member).TryString()) return *text;
    ThrowMemberType(member, "String");
}

const ClassNode& ClassNode::GetClass(std::string_view member) const {
    if (const ClassNode* node = Member(member).TryClass()) return *node;
    ThrowMemberType(member, "a class instance");
}

const ArrayNode& ClassNode::GetArray(std::string_view member) const {
    if (const ArrayNode* node = Member(member).TryArray()) return *node;
    ThrowMemberType(member, "an array");
}

void ClassNode::DetachChildren(std::vector<NodePtr>& out) {
    MoveNodesOut(m_values, out);
}

void ClassNode::ThrowNoMember(std::string_view member) const {
    throw Error("class " + Name() + " has no member '" + std::string(member) + "'");
}

// Callers have already found the member, so the second lookup for its description succeeds.
void ClassNode::ThrowMemberType(std::string_view member, const char* expected) const {
    throw Error("member '" + std::string(member) + "' of " + Name() + ": expected " + expected + ", found " +
                Member(member).Describe());
}

// m_lengths is declared ahead of m_items and so is initialised first, while `items` is still full;
// swapping the two declarations would measure a moved-from vector. The braces make one dimension
// of that length, not a vector of that many entries.
ArrayNode::ArrayNode(TypeInfo elementType, std::vector<Value> items)
    : Node(NodeKind::Array), m_shape(ArrayShape::Single),
      m_elementType(std::move(elementType)), m_lengths{SingleLength(items)}, m_items(std::move(items)) {}

ArrayNode::ArrayNode(ArrayShape shape, TypeInfo elementType, std::vector<std::int32_t> lengths,
                     std::vector<std::int32_t> lowerBounds, std::vector<Value> items)
    : Node(NodeKind::Array), m_shape(shape), m_elementType(std::move(elementType)),
      m_lengths(std::move(lengths)), m_lowerBounds(std::move(lowerBounds)), m_items(std::move(items)) {
    if (m_lengths.empty() || m_lengths.size() > kMaxRank)
        throw Error("array rank " + std::to_string(m_lengths.size()) + " is outside 1.." +
                    std::to_string(kMaxRank));
    if (shape != ArrayShape::Rectangular && m_lengths.size() != 1)
        throw Error("single and jagged arrays have one dimension");
    if (!m_lowerBounds.empty() && m_lowerBounds.size() != m_lengths.size())
        throw Error("array has " + std::to_string(m_lowerBounds.size()) + " lower bounds for rank " +
                    std::to_string(m_lengths.size()));
    // A 2 by 3 array needs exactly 6 values, and one with a dimension of length 0 needs none.
    CheckElementCount(m_lengths, m_items.size());
}

ArrayNode::~ArrayNode() {
    ReleaseChildren(m_items);
}

bool ArrayNode::HasOffset() const {
    // Bounds given explicitly as zeros count as no offset, just like an empty list.
    for (std::int32_t bound : m_lowerBounds)
        if (bound != 0) return true;
    return false;
}

void ArrayNode::DetachChildren(std::vector<NodePtr>& out) {
    MoveNodesOut(m_items, out);
}

} // namespace Fernix::Platform::Nrbf
