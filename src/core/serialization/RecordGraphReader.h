#pragma once
// Rebuilds the store from the object graph of the binary form through the records' field
// declarations. Members a record no longer declares are ignored and fields the stream lacks keep
// their defaults; a record whose class the binder does not know is left out. Anything else that
// does not fit the declarations is one error naming the key, the field and what was found.

#include "core/serialization/DataStore.h"
#include "platform/nrbf/NrbfGraph.h"
#include "platform/reflection/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Fernix::External::Formatters {

class IgnoreUnknownTypesBinder;
class SurrogateSelector;

class RecordGraphReader {
public:
    RecordGraphReader(const SurrogateSelector& surrogates, const IgnoreUnknownTypesBinder& binder);

    // Throws std::runtime_error when the graph is not a store of records.
    Serialization::DataStore Store(const Platform::Nrbf::Value& root);

private:
    // Where a value sits, spelt out only when something is wrong with it.
    struct Place {
        enum class Kind { Record, Field, Item, Entry };
        const Place* parent;
        Kind kind;
        std::string_view name; // the key, the field or the map key
        std::size_t index = 0; // the list item
        std::string Describe() const;
    };

    void Read(const Platform::TypeInfo& type, void* address, const Platform::Nrbf::Value& value,
              const Place& at);
    void ReadFields(const Platform::TypeInfo& type, void* address, const Platform::Nrbf::ClassNode& node,
                    const Place& at);
    void ReadStruct(const Platform::TypeInfo& type, void* address, const Platform::Nrbf::Value& value,
                    const Place& at);
    void ReadEnum(const Platform::TypeInfo& type, void* address, const Platform::Nrbf::Value& value,
                  const Place& at);
    void ReadList(const Platform::TypeInfo& type, void* address, const Platform::Nrbf::Value& value,
                  const Place& at);
    void ReadMap(const Platform::TypeInfo& type, void* address, const Platform::Nrbf::Value& value,
                 const Place& at);
    void ReadOwned(const Platform::TypeInfo& type, void* address, const Platform::Nrbf::Value& value,
                   const Place& at);
    // Null when the binder answers with its placeholder.
    std::unique_ptr<Platform::Reflected> ReadObject(const Platform::TypeInfo& declared,
                                                    const Platform::Nrbf::ClassNode& node, const Place& at);
    const Platform::Nrbf::ClassNode& ClassIn(const Platform::Nrbf::Value& value, const char* expected,
                                             const Place& at);
    template <class T> T Primitive(const Platform::Nrbf::Value& value, const Place& at);
    [[noreturn]] static void Fail(const Place& at, const std::string& problem);

    const SurrogateSelector& m_surrogates;
    const IgnoreUnknownTypesBinder& m_binder;
    std::size_t m_depth = 0;
    std::size_t m_valuesLeft;
};

} // namespace Fernix::External::Formatters
