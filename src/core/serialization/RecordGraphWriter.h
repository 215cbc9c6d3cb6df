#pragma once
// Builds the object graph of the binary form from the records' field declarations: the store as a
// Dictionary<string, IDataStruct>, each record a class of its own name and module, each field a
// member of the .NET type that holds its value.

#include "core/serialization/ClrNames.h"
#include "core/serialization/DataStore.h"
#include "platform/nrbf/NrbfCollections.h"

#include <unordered_map>

namespace Fernix::External::Formatters {

class RecordGraphWriter {
public:
    explicit RecordGraphWriter(const SurrogateSelector& surrogates);

    // Throws std::invalid_argument for a record the binary form cannot hold. One writer serves
    // many stores in turn: what it learns of the types is kept, the objects of a store are not.
    Platform::Nrbf::Value Store(const Serialization::DataStore& store);

private:
    Platform::Nrbf::Value Write(const Platform::TypeInfo& type, const void* address);
    Platform::Nrbf::Value WriteObject(const Platform::Reflected* object);
    std::vector<Platform::Nrbf::Value> WriteFields(const Platform::TypeInfo& type, const void* address);
    Platform::Nrbf::Value WriteEnum(const Platform::TypeInfo& type, const void* address);
    Platform::Nrbf::Value WriteList(const Platform::TypeInfo& type, const void* address);
    Platform::Nrbf::Value WriteMap(const Platform::TypeInfo& type, const void* address);
    const Platform::Nrbf::ClassInfoPtr& ClassOf(const Platform::TypeInfo& type);
    const Platform::Nrbf::ListShape& ListOf(const Platform::TypeInfo& element);
    const Platform::Nrbf::DictionaryShape& MapOf(const Platform::TypeInfo& element);

    const SurrogateSelector& m_surrogates;
    ClrTypeMap m_clrTypes;
    Platform::Nrbf::FrameworkBuilder m_builder;
    std::unordered_map<const Platform::TypeInfo*, Platform::Nrbf::ClassInfoPtr> m_classes;
    // By element type.
    std::unordered_map<const Platform::TypeInfo*, Platform::Nrbf::ListShape> m_lists;
    std::unordered_map<const Platform::TypeInfo*, Platform::Nrbf::DictionaryShape> m_maps;
    // An object linked from two places is one object of the stream.
    std::unordered_map<const Platform::Reflected*, Platform::Nrbf::NodePtr> m_objects;
    int m_depth = 0;
};

// The fields of a class or struct, its bases' first, as ForEachField visits them.
std::vector<const Platform::FieldInfo*> AllFields(const Platform::TypeInfo& type);

} // namespace Fernix::External::Formatters
