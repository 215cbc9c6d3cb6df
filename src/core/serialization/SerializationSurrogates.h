#pragma once
// Surrogates write a platform value type as a class of named members and rebuild it from them, in
// place of the type's own field declarations, so the file keeps its shape when the C++ type changes.

#include "platform/nrbf/NrbfGraph.h"
#include "platform/reflection/TypeInfo.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Fernix::External::Formatters {

class ISerializationSurrogate {
public:
    virtual ~ISerializationSurrogate() = default;
    // The class the value is written as: its full name, its library and its members.
    virtual const Platform::Nrbf::ClassInfoPtr& WrittenClass() const = 0;
    // One value per member of WrittenClass, in member order.
    virtual std::vector<Platform::Nrbf::Value> GetObjectData(const void* value) const = 0;
    // Throws Platform::Nrbf::Error when a member is missing or of another type.
    virtual void SetObjectData(void* value, const Platform::Nrbf::ClassNode& data) const = 0;
};

class SurrogateSelector {
public:
    void AddSurrogate(const Platform::TypeInfo& type,
                      std::shared_ptr<const ISerializationSurrogate> surrogate);
    // Null when the type has none.
    const ISerializationSurrogate* GetSurrogate(const Platform::TypeInfo& type) const;

    // The 3-component vector as "x", "y", "z" and the quaternion as "x", "y", "z", "w" (Single),
    // both as classes of the module Fernix.Platform.
    static SurrogateSelector Standard();

private:
    std::unordered_map<const Platform::TypeInfo*, std::shared_ptr<const ISerializationSurrogate>>
        m_surrogates;
};

} // namespace Fernix::External::Formatters
