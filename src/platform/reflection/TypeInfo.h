#pragma once
// Run-time descriptions of the types that content, copies and save records walk. Every class
// declares its serialisable fields once (a static Describe function); content loading,
// template and asset copying, and the save forms all read that one declaration.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fernix::Platform {

class Object;
class Reflected;

enum class TypeKind {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    DateTime,
    Enum,
    Struct, // a value held inline; its address is the value itself
    Class,  // a Reflected object; its address is always its Reflected* sub-object
    List,   // std::vector<E>
    Map,    // string-keyed map
    Ref,    // a weak engine reference to an Object (Ref<T>)
    Owned,  // an owned polymorphic Reflected object (std::shared_ptr<T>)
};

struct TypeInfo;

// Reaches one field inside its owner's address.
struct FieldAccessor {
    virtual ~FieldAccessor() = default;
    virtual void* Address(void* owner) const = 0;
};

struct FieldInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    std::shared_ptr<const FieldAccessor> accessor;
    void* Address(void* owner) const { return accessor->Address(owner); }
    const void* Address(const void* owner) const { return accessor->Address(const_cast<void*>(owner)); }
};

struct EnumValue {
    std::string name;
    std::int64_t value;
};

// Operations on a container value (List or Map).
struct ContainerOps {
    std::size_t (*size)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    // List: appends a default element and returns its address.
    void* (*append)(void* container) = nullptr;
    void* (*at)(void* container, std::size_t index) = nullptr;
    // Map: returns the value under key, inserting a default one when missing.
    void* (*emplace)(void* container, const std::string& key) = nullptr;
    // Map: calls visit(key, value) for each entry in key order.
    void (*forEach)(void* container, const std::function<void(const std::string&, void*)>& visit) = nullptr;
};

// Operations on a Ref or Owned value.
struct PointerOps {
    Reflected* (*get)(const void* pointer) = nullptr;
    // Ref: set to an Object (or none). Owned: take ownership of a Reflected made by `create`.
    void (*set)(void* pointer, Reflected* value) = nullptr;
    // Whether value may be stored here (it is of the target class or derived from it).
    bool (*accepts)(const Reflected* value) = nullptr;
};

// Operations on scalar values stored with their own C++ type.
struct ScalarOps {
    std::int64_t (*getInt)(const void* value) = nullptr; // Enum
    void (*setInt)(void* value, std::int64_t) = nullptr;
    // Values written as text in content and JSON (DateTime): false when the text is not one.
    bool (*parseText)(void* value, const std::string& text) = nullptr;
    std::string (*toText)(const void* value) = nullptr;
};

struct TypeInfo {
    std::string name;    // full class name, namespaces dotted, nested classes "Outer+Inner"
    std::string library; // module that defines a save record (binary form)
    TypeKind kind = TypeKind::Struct;

    // Struct and Class
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr; // Struct only: address of the base part
    std::vector<FieldInfo> fields;         // own fields, in declaration order
    bool isAbstract = false;
    Reflected* (*create)() = nullptr;      // Class: a new default instance, nullptr when abstract
    bool (*isInstance)(const Reflected* value) = nullptr; // Class: value is this class or derived

    // List, Map (element = value type), Ref and Owned (element = target class)
    const TypeInfo* element = nullptr;
    ContainerOps container;
    PointerOps pointer;

    // Every value kind but Class: plain assignment of one value to another.
    void (*assign)(void* to, const void* from) = nullptr;
    // Holds no reference or container anywhere inside: copies may simply assign it.
    bool plain = false;

    // Enum
    std::vector<EnumValue> enumValues;
    ScalarOps scalar;

    // Own and inherited fields, base first. `visit(field, address)` for a value at `self`.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& visit) const;
    const FieldInfo* FindField(std::string_view fieldName) const; // own or inherited
    bool DerivesFrom(const TypeInfo& other) const;
    const EnumValue* FindEnum(std::string_view enumName) const;
    const EnumValue* FindEnum(std::int64_t value) const;
};

// Type names are looked up when content names a class or a stored record names its class.
class TypeRegistry {
public:
    static void Register(const TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

} // namespace Fernix::Platform
