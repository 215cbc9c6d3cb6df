/*
 * Rebuilds the save-data store from a decoded .NET binary object graph. Store takes the root
 * dictionary, ReadObject creates each record from the class the stream names, and ReadFields and
 * Read fill it by walking the reflected type side by side with the stream's values. Each step
 * passes on a Place linked to its parent, from which Fail words the path to the faulty value.
 * m_depth and m_valuesLeft are shared by the whole recursion and bound it; the value budget is set
 * in the constructor and counts down from there.
 */
#include "core/serialization/RecordGraphReader.h"

#include "core/serialization/IgnoreUnknownTypesBinder.h"
#include "core/serialization/SerializationSurrogates.h"
#include "platform/datetime/DateTime.h"
#include "platform/log/Log.h"
#include "platform/nrbf/NrbfCollections.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/reflection/Reflected.h"

#include <stdexcept>

namespace Fernix::External::Formatters {

namespace Nrbf = Platform::Nrbf;
using Platform::TypeInfo;
using Platform::TypeKind;

namespace {

// Deeper nesting only comes from objects that link back to themselves.
constexpr std::size_t kMaxDepth = 64;
// Shared objects are copied at every link, so a small stream could otherwise stand for a huge store.
constexpr std::size_t kMaxValues = std::size_t{1} << 22;

// Does no check of its own: the caller must have matched T to the type's kind, as the switch in
// Read does.
template <class T> T& At(void* address) {
    return *static_cast<T*>(address);
}

Platform::DateTimeKind KindOf(Nrbf::DateTimeKind kind) {
    switch (kind) {
    case Nrbf::DateTimeKind::Unspecified:
        return Platform::DateTimeKind::Unspecified;
    case Nrbf::DateTimeKind::Utc:
        return Platform::DateTimeKind::Utc;
    case Nrbf::DateTimeKind::Local:
    // .NET marks a local time in the repeated hour at the end of daylight saving separately; here
    // it becomes plain Local.
    case Nrbf::DateTimeKind::LocalAmbiguousDst:
        break;
    }
    return Platform::DateTimeKind::Local;
}

// Counts one level for as long as it lives, so the depth is also restored when Fail throws.
struct Nesting {
    explicit Nesting(std::size_t& counter) : depth(counter) { ++depth; }
    ~Nesting() { --depth; }
    std::size_t& depth;
};

} // namespace

// Words the path from the outermost record inwards, for example: the record under
// "shop".prices[2]. Parents are Places in the callers' frames, so a Place must not outlive the
// call that made it.
std::string RecordGraphReader::Place::Describe() const {
    switch (kind) {
    case Kind::Record:
        return "the record under \"" + std::string(name) + "\"";
    case Kind::Field:
        return parent->Describe() + "." + std::string(name);
    case Kind::Item:
        return parent->Describe() + "[" + std::to_string(index) + "]";
    case Kind::Entry:
        return parent->Describe() + "[\"" + std::string(name) + "\"]";
    }
    return {};
}

RecordGraphReader::RecordGraphReader(const SurrogateSelector& surrogates,
                                     const IgnoreUnknownTypesBinder& binder)
    : m_surrogates(surrogates), m_binder(binder), m_valuesLeft(kMaxValues) {}

// Walks the top dictionary itself instead of using ReadMap, because a record of an unknown class
// must drop its key, while a null value keeps the key with an empty record.
Serialization::DataStore RecordGraphReader::Store(const Nrbf::Value& root) {
    const Nrbf::ClassNode* dictionary = root.TryClass();
    if (!dictionary)
        throw std::runtime_error("The binary save holds " + root.Describe() +
                                 ", not a Dictionary<string, IDataStruct>");
    std::vector<Nrbf::DictionaryEntry> entries;
    try {
        entries = Nrbf::DictionaryEntries(*dictionary);
    } catch (const Nrbf::Error& error) {
        throw std::runtime_error(std::string("The binary save holds no store: ") + error.what());
    }
    Serialization::DataStore store;
    for (const Nrbf::DictionaryEntry& entry : entries) {
        const std::string* key = entry.key.TryString();
        if (!key)
            throw std::runtime_error("A key of the binary save is " + entry.key.Describe() +
                                     ", not a string");
        const Place at{nullptr, Place::Kind::Record, *key};
        std::shared_ptr<IDataStruct> record;
        if (!entry.value.IsNull()) {
            std::unique_ptr<Platform::Reflected> object =
                ReadObject(Platform::TypeOf<IDataStruct>(), ClassIn(entry.value, "a record", at), at);
            if (!object) continue;
            // ReadObject has checked that the class derives from IDataStruct. The cast relies on
            // this, since release has already given up ownership.
            record.reset(dynamic_cast<IDataStruct*>(object.release()));
        }
        // emplace does not replace an existing entry, so a repeated key shows up as a failed
        // insertion.
        if (!store.emplace(*key, std::move(record)).second) Fail(at, "the key appears twice");
    }
    return store;
}

void RecordGraphReader::Read(const TypeInfo& type, void* address, const Nrbf::Value& value, const Place& at) {
    // Counts calls of Read, not distinct objects, so an object reached by two links is paid for
    // twice. The budget of 4194304 lets that many calls through, and the next one finds 0 and
    // fails.
    if (m_valuesLeft-- == 0) Fail(at, "the store holds more than " + std::to_string(kMaxValues) + " values");
    const Nesting nesting(m_depth);
    // The level has already been counted: with 64 open, one more makes 65 and fails.
    if (m_depth > kMaxDepth) Fail(at, "values nest more than " + std::to_string(kMaxDepth) + " deep");
    switch (type.kind) {
    case TypeKind::Bool:
        At<bool>(address) = Primitive<bool>(value, at);
        return;
    case TypeKind::Int32:
        At<std::int32_t>(address) = Primitive<std::int32_t>(value, at);
        return;
    case TypeKind::Int64:
        At<std::int64_t>(address) = Primitive<std::int64_t>(value, at);
        return;
    case TypeKind::Float:
        At<float>(address) = Primitive<float>(value, at);
        return;
    case TypeKind::Double:
        At<double>(address) = Primitive<double>(value, at);
        return;
    case TypeKind::String: {
        const std::string* text = value.TryString();
        // A null .NET string is accepted and becomes an empty one, as std::string has no null.
        if (!text && !value.IsNull()) Fail(at, "expected a string, found " + value.Describe());
        At<std::string>(address) = text ? *text : std::string();
        return;
    }
    case TypeKind::DateTime: {
        const auto stored = Primitive<Nrbf::DateTime>(value, at);
        // Tested before the DateTime is built, so bad ticks are reported with their place in the
        // store.
        if (!stored.HasValidTicks())
            Fail(at, "DateTime ticks " + std::to_string(stored.Ticks()) + " are out of range");
        At<Platform::DateTime>(address) = Platform::DateTime(stored.Ticks(), KindOf(stored.Kind()));
        return;
    }
    case TypeKind::Enum:
        return ReadEnum(type, address, value, at);
    case TypeKind::Struct:
        return ReadStruct(type, address, value, at);
    case TypeKind::Class:
        // An object held in place has the declared type, so its fields are read directly without
        // asking the binder for a class.
        return ReadFields(type, address, ClassIn(value, "an object", at), at);
    case TypeKind::List:
        return ReadList(type, address, value, at);
    case TypeKind::Map:
        return ReadMap(type, address, value, at);
    case TypeKind::Owned:
        return ReadOwned(type, address, value, at);
    case TypeKind::Ref:
        break;
    }
    Fail(at, "a save record cannot hold " + type.name);
}

// The reflected type leads the walk: a field the stream lacks keeps the value it was created with,
// and a stream member with no matching field is ignored. This lets saves load after fields are
// added or removed.
void RecordGraphReader::ReadFields(const TypeInfo& type, void* address, const Nrbf::ClassNode& node,
                                   const Place& at) {
    type.ForEachField(address, [&](const Platform::FieldInfo& field, void* fieldAddress) {
        if (const Nrbf::Value* member = node.FindMember(field.name))
            Read(*field.type, fieldAddress, *member, Place{&at, Place::Kind::Field, field.name});
    });
}

void RecordGraphReader::ReadStruct(const TypeInfo& type, void* address, const Nrbf::Value& value,
                                   const Place& at) {
    const Nrbf::ClassNode& node = ClassIn(value, type.name.c_str(), at);
    const ISerializationSurrogate* surrogate = m_surrogates.GetSurrogate(type);
    // Without a surrogate, a struct is read field by field like a class.
    if (!surrogate) return ReadFields(type, address, node, at);
    try {
        surrogate->SetObjectData(address, node);
    } catch (const Nrbf::Error& error) {
        Fail(at, error.what());
    }
}

void RecordGraphReader::ReadEnum(const TypeInfo& type, void* address, const Nrbf::Value& value,
                                 const Place& at) {
    const Nrbf::ClassNode& node = ClassIn(value, type.name.c_str(), at);
    // .NET stores an enumeration as an object whose single field has this name. The number must be
    // an Int32.
    const Nrbf::Value* number = node.FindMember("value__");
    if (!number) Fail(at, "enumeration value " + node.Name() + " has no member value__");
    type.scalar.setInt(address, Primitive<std::int32_t>(*number, at));
}

void RecordGraphReader::ReadList(const TypeInfo& type, void* address, const Nrbf::Value& value,
                                 const Place& at) {
    // Clears first, so items the record's constructor put in do not mix with those read; a null
    // list ends up empty.
    type.container.clear(address);
    if (value.IsNull()) return;
    std::vector<Nrbf::Value> items;
    try {
        items = Nrbf::ListItems(ClassIn(value, "a List`1", at));
    } catch (const Nrbf::Error& error) {
        Fail(at, error.what());
    }
    // Each slot is filled before the next append, which may move the earlier items.
    for (std::size_t i = 0; i < items.size(); ++i)
        Read(*type.element, type.container.append(address), items[i], Place{&at, Place::Kind::Item, {}, i});
}

void RecordGraphReader::ReadMap(const TypeInfo& type, void* address, const Nrbf::Value& value,
                                const Place& at) {
    type.container.clear(address);
    if (value.IsNull()) return;
    std::vector<Nrbf::DictionaryEntry> entries;
    try {
        entries = Nrbf::DictionaryEntries(ClassIn(value, "a Dictionary`2", at));
    } catch (const Nrbf::Error& error) {
        Fail(at, error.what());
    }
    for (const Nrbf::DictionaryEntry& entry : entries) {
        const std::string* key = entry.key.TryString();
        if (!key) Fail(at, "a key is " + entry.key.Describe() + ", not a string");
        const Place entryPlace{&at, Place::Kind::Entry, *key};
        // emplace gives back a slot for a repeated key too, so the size tells the cases apart: a
        // first "a" takes it from 0 to 1, a second leaves it at 1 and fails.
        const std::size_t before = type.container.size(address);
        void* slot = type.container.emplace(address, *key);
        if (type.container.size(address) == before) Fail(entryPlace, "the key appears twice");
        Read(*type.element, slot, entry.value, entryPlace);
    }
}

void RecordGraphReader::ReadOwned(const TypeInfo& type, void* address, const Nrbf::Value& value,
                                  const Place& at) {
    if (value.IsNull()) return type.pointer.set(address, nullptr);
    // For an unknown class ReadObject returns null, so the field is set to null and the rest of
    // the record still loads.
    std::unique_ptr<Platform::Reflected> object =
        ReadObject(*type.element, ClassIn(value, "an object", at), at);
    type.pointer.set(address, object.release());
}

// Null means only that the class is not known, which is logged; a known class that does not fit is
// an error.
std::unique_ptr<Platform::Reflected>
RecordGraphReader::ReadObject(const TypeInfo& declared, const Nrbf::ClassNode& node, const Place& at) {
    // Tested before binding, since a class without a library belongs to the system and cannot be a
    // save record.
    if (node.Library().empty())
        Fail(at, "system class " + node.Name() + " does not derive from " + declared.name);
    const TypeInfo& bound = m_binder.BindToType(node.Library(), node.Name());
    if (IgnoreUnknownTypesBinder::IsPlaceholder(bound)) {
        Platform::Log::Warning("Left out " + at.Describe() + ": class " + node.Name() + " of " +
                               node.Library() + " is not known");
        return nullptr;
    }
    if (bound.kind != TypeKind::Class || !bound.DerivesFrom(declared))
        Fail(at, "class " + node.Name() + " does not derive from " + declared.name);
    if (!bound.create) Fail(at, "class " + bound.name + " cannot be created");
    // Owned before its fields are read, so a failure deeper down frees the half-filled object.
    std::unique_ptr<Platform::Reflected> object(bound.create());
    ReadFields(bound, object.get(), node, at);
    return object;
}

// The node returned is part of the decoded graph, so that graph must stay alive while it is read.
const Nrbf::ClassNode& RecordGraphReader::ClassIn(const Nrbf::Value& value, const char* expected,
                                                  const Place& at) {
    if (const Nrbf::ClassNode* node = value.TryClass()) return *node;
    Fail(at, std::string("expected ") + expected + ", found " + value.Describe());
}

template <class T> T RecordGraphReader::Primitive(const Nrbf::Value& value, const Place& at) {
    if (const T* primitive = value.TryAs<T>()) return *primitive;
    Fail(at, std::string("expected ") + Nrbf::PrimitiveTypeName(Nrbf::PrimitiveTypeOf<T>()) + ", found " +
                 value.Describe());
}

// Always throws, which is why callers with a result to return have nothing after it.
void RecordGraphReader::Fail(const Place& at, const std::string& problem) {
    throw std::runtime_error("Binary save data, " + at.Describe() + ": " + problem);
}

} // namespace Fernix::External::Formatters
