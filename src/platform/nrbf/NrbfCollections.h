#pragma once
// System.Collections.Generic.List`1 and Dictionary`2 (and enums) laid out as .NET Framework
// serializes them, and read back from decoded graphs.

#include "platform/nrbf/NrbfClrType.h"
#include "platform/nrbf/NrbfGraph.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Fernix::Platform::Nrbf {

struct ListLayout {
    std::int32_t capacity = 0; // length of _items
    std::int32_t version = 0;  // changes made to the list

    // A new List<T> after `count` calls of Add: capacity 0, 4, 8, 16 ...; one version per Add.
    static ListLayout AfterAdds(std::size_t count);
};

struct DictionaryLayout {
    std::int32_t version = 0;
    std::int32_t hashSize = 0; // bucket count; 0 when nothing was ever added (no KeyValuePairs then)

    // A new Dictionary after `count` calls of Add: .NET's prime bucket counts 3, 7, 17, 37 ...
    static DictionaryLayout AfterAdds(std::size_t count);
};

struct DictionaryEntry {
    Value key;
    Value value;
};

ClrType ListType(const ClrType& element);
ClrType DictionaryType(const ClrType& key, const ClrType& value);

// The classes of List<T> for one T, worked out once for all the lists of it.
struct ListShape {
    TypeInfo element;
    ClassInfoPtr info;
    NodePtr emptyArray;
};

// The classes of Dictionary<K, V> for one K and V, worked out once for all the dictionaries of them.
struct DictionaryShape {
    NodePtr comparer;
    ClassInfoPtr withoutPairs; // while the dictionary has no buckets
    ClassInfoPtr withPairs;
    ClassInfoPtr pair;
    TypeInfo pairType;
};

// Builds the objects of a graph. .NET shares some of them between collections (the empty
// array of every empty List<T>, the default key comparer of every Dictionary with that key
// type); the builder shares them the same way. They never change, so one builder may serve one
// graph after another.
class FrameworkBuilder {
public:
    std::shared_ptr<ClassNode> List(const ClrType& element, std::vector<Value> items);
    // Slots past the items hold default(T): zero for primitives, null otherwise.
    std::shared_ptr<ClassNode> List(const ClrType& element, std::vector<Value> items, ListLayout layout);
    ListShape ListOf(const ClrType& element);
    std::shared_ptr<ClassNode> List(const ListShape& shape, std::vector<Value> items);
    std::shared_ptr<ClassNode> List(const ListShape& shape, std::vector<Value> items, ListLayout layout);

    // Keys are compared by .NET's default comparer for equatable keys (strings, integers).
    std::shared_ptr<ClassNode> Dictionary(const ClrType& key, const ClrType& value,
                                          std::vector<DictionaryEntry> entries);
    std::shared_ptr<ClassNode> Dictionary(const ClrType& key, const ClrType& value,
                                          std::vector<DictionaryEntry> entries, DictionaryLayout layout);
    DictionaryShape DictionaryOf(const ClrType& key, const ClrType& value);
    std::shared_ptr<ClassNode> Dictionary(const DictionaryShape& shape, std::vector<DictionaryEntry> entries);
    std::shared_ptr<ClassNode> Dictionary(const DictionaryShape& shape, std::vector<DictionaryEntry> entries,
                                          DictionaryLayout layout);

    // An enum value: a value type with the single member value__ of the underlying kind.
    std::shared_ptr<ClassNode> Enum(const ClrType& enumType, PrimitiveValue value);

private:
    ClassInfoPtr SharedInfo(ClassInfo info);
    NodePtr EmptyArray(const ClrType& element);
    NodePtr Comparer(const ClrType& key);

    std::unordered_map<std::string, ClassInfoPtr> m_infos;
    std::unordered_map<std::string, NodePtr> m_emptyArrays;
    std::unordered_map<std::string, NodePtr> m_comparers;
};

// The items of a List`1 (the first _size of _items). Throws Error when `list` is not one.
std::vector<Value> ListItems(const ClassNode& list);
// The entries of a Dictionary`2 in stored order. Throws Error when `dictionary` is not one.
std::vector<DictionaryEntry> DictionaryEntries(const ClassNode& dictionary);

} // namespace Fernix::Platform::Nrbf
