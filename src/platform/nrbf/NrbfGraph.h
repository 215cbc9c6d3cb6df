#pragma once
// The object graph that [MS-NRBF] streams carry: strings, class instances and arrays as shared
// nodes, primitive values inline. A node linked from two places is one object in the stream
// (written once, referenced after); the graph knows nothing of object ids.

#include "platform/nrbf/NrbfTypes.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Fernix::Platform::Nrbf {

class Node;
class StringNode;
class ClassNode;
class ArrayNode;
using NodePtr = std::shared_ptr<Node>;

// A member or element value: null, a primitive, or a link to a node.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(PrimitiveValue primitive) : m_data(std::move(primitive)) {}
    template <PrimitiveAlternative T> Value(T primitive) : m_data(PrimitiveValue(std::move(primitive))) {}
    // An empty pointer is a null value.
    Value(NodePtr node);
    template <std::derived_from<Node> T> Value(std::shared_ptr<T> node) : Value(NodePtr(std::move(node))) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool IsNode() const { return std::holds_alternative<NodePtr>(m_data); }

    // Null when the value is something else.
    const PrimitiveValue* TryPrimitive() const { return std::get_if<PrimitiveValue>(&m_data); }
    template <PrimitiveAlternative T> const T* TryAs() const;
    const Node* TryNode() const;
    const std::string* TryString() const;
    const ClassNode* TryClass() const;
    const ArrayNode* TryArray() const;

    // Throw Error saying what the value is instead.
    const PrimitiveValue& AsPrimitive() const;
    template <PrimitiveAlternative T> const T& As() const;
    const NodePtr& AsNode() const;
    const std::string& AsString() const;
    const ClassNode& AsClass() const;
    const ArrayNode& AsArray() const;

    // "null", "Int32", "String", "class Game.Tile", "array".
    std::string Describe() const;

private:
    [[noreturn]] void ThrowNot(const char* expected) const;

    std::variant<std::monostate, PrimitiveValue, NodePtr> m_data;
};

enum class NodeKind : std::uint8_t { String, Class, Array };

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    NodeKind Kind() const { return m_kind; }

protected:
    explicit Node(NodeKind kind) : m_kind(kind) {}
    // Drops the links held in `children` without recursion, so a long chain of nodes does not
    // exhaust the stack when it is freed.
    static void ReleaseChildren(std::span<Value> children);

private:
    friend void CutLinks(std::span<const NodePtr> nodes);
    // Moves every node this one links to into `out`, leaving nulls behind.
    virtual void DetachChildren(std::vector<NodePtr>& out) = 0;

    NodeKind m_kind;
};

// Drops every link the nodes hold, so that nodes in a reference cycle can be freed.
void CutLinks(std::span<const NodePtr> nodes);

class StringNode final : public Node {
public:
    explicit StringNode(std::string text) : Node(NodeKind::String), m_text(std::move(text)) {}
    const std::string& Text() const { return m_text; }

private:
    void DetachChildren(std::vector<NodePtr>&) override {}

    std::string m_text; // UTF-8
};

// Each call makes a new string object; share the pointer to make one string object.
std::shared_ptr<StringNode> MakeString(std::string text);

struct MemberInfo {
    std::string name;
    TypeInfo type; // as declared by the class
    friend bool operator==(const MemberInfo&, const MemberInfo&) = default;
};

// A class's metadata, shared by all its instances.
struct ClassInfo {
    std::string name;    // full name; nested classes as "Outer+Inner"
    std::string library; // assembly name; empty for the system library (mscorlib)
    std::vector<MemberInfo> members;

    std::optional<std::size_t> IndexOf(std::string_view member) const;
    friend bool operator==(const ClassInfo&, const ClassInfo&) = default;
};
using ClassInfoPtr = std::shared_ptr<const ClassInfo>;

class ClassNode final : public Node {
public:
    // One value per member, in member order. A value type (struct) is written inline with a
    // negative id wherever its slot is declared with a class type, and boxed where it is Object.
    ClassNode(ClassInfoPtr info, std::vector<Value> values, bool valueType = false);
    ~ClassNode() override;

    const ClassInfo& Info() const { return *m_info; }
    const ClassInfoPtr& SharedInfo() const { return m_info; }
    const std::string& Name() const { return m_info->name; }
    const std::string& Library() const { return m_info->library; }
    bool IsValueType() const { return m_valueType; }

    std::span<const Value> Values() const { return m_values; }
    std::span<Value> Values() { return m_values; }

    // Null when the class has no such member.
    const Value* FindMember(std::string_view name) const;
    Value* FindMember(std::string_view name);
    // These throw Error naming the class and the member.
    const Value& Member(std::string_view name) const;
    void SetMember(std::string_view name, Value value);
    template <PrimitiveAlternative T> const T& Get(std::string_view member) const;
    const std::string& GetString(std::string_view member) const;
    const ClassNode& GetClass(std::string_view member) const;
    const ArrayNode& GetArray(std::string_view member) const;

private:
    void DetachChildren(std::vector<NodePtr>& out) override;
    [[noreturn]] void ThrowNoMember(std::string_view member) const;
    [[noreturn]] void ThrowMemberType(std::string_view member, const char* expected) const;

    ClassInfoPtr m_info;
    std::vector<Value> m_values;
    bool m_valueType;
};

// Single: one dimension; Jagged: one dimension of arrays; Rectangular: any number of dimensions.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular };

class ArrayNode final : public Node {
public:
    static constexpr std::size_t kMaxRank = 32;

    // One-dimensional and zero-based.
    ArrayNode(TypeInfo elementType, std::vector<Value> items);
    // lowerBounds: empty (all zero) or one per dimension; items in row-major order.
    ArrayNode(ArrayShape shape, TypeInfo elementType, std::vector<std::int32_t> lengths,
              std::vector<std::int32_t> lowerBounds, std::vector<Value> items);
    ~ArrayNode() override;

    ArrayShape Shape() const { return m_shape; }
    const TypeInfo& ElementType() const { return m_elementType; }
    std::size_t Rank() const { return m_lengths.size(); }
    std::span<const std::int32_t> Lengths() const { return m_lengths; }
    std::span<const std::int32_t> LowerBounds() const { return m_lowerBounds; }
    // Some dimension does not start at zero.
    bool HasOffset() const;

    std::span<const Value> Items() const { return m_items; }
    std::span<Value> Items() { return m_items; }

private:
    void DetachChildren(std::vector<NodePtr>& out) override;

    ArrayShape m_shape;
    TypeInfo m_elementType;
    std::vector<std::int32_t> m_lengths;
    std::vector<std::int32_t> m_lowerBounds;
    std::vector<Value> m_items;
};

template <PrimitiveAlternative T> const T* Value::TryAs() const {
    const PrimitiveValue* primitive = TryPrimitive();
    return primitive ? std::get_if<T>(primitive) : nullptr;
}

template <PrimitiveAlternative T> const T& Value::As() const {
    if (const T* value = TryAs<T>()) return *value;
    ThrowNot(PrimitiveTypeName(PrimitiveTypeOf<T>()));
}

template <PrimitiveAlternative T> const T& ClassNode::Get(std::string_view member) const {
    if (const T* value = Member(member).TryAs<T>()) return *value;
    ThrowMemberType(member, PrimitiveTypeName(PrimitiveTypeOf<T>()));
}

} // namespace Fernix::Platform::Nrbf
