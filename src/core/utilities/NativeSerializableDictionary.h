#pragma once
// A map that content can hold (global namespace). Our content writes it as a JSON object of
// key → value, read and copied through the field declarations like any map (references inside a
// copied template point into the copy). Its stored form of two parallel arrays, m_keys and m_values,
// is kept for tools that write that form: OnBeforeSerialize fills the arrays from the map and
// OnAfterDeserialize rebuilds the map from them.
//
//   NativeSerializableDictionary<TKey, TValue>                 stores each value directly
//   NativeSerializableDictionary<TKey, TValue, TValueStorage>  inside a TValueStorage record (field data)

#include "platform/reflection/TypeOf.h"

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

template <class TKey, class TValue, class TValueStorage> class NativeSerializableDictionaryBase {
public:
    using Map = std::map<TKey, TValue>;

    virtual ~NativeSerializableDictionaryBase() = default;

    TValue& operator[](const TKey& key) { return m_dict[key]; }
    // Raises std::invalid_argument when the key is there already.
    void Add(const TKey& key, TValue value) {
        if (!m_dict.emplace(key, std::move(value)).second)
            throw std::invalid_argument("An item with the same key has already been added");
    }
    bool Remove(const TKey& key) { return m_dict.erase(key) > 0; }
    bool ContainsKey(const TKey& key) const { return m_dict.contains(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto it = m_dict.find(key);
        if (it == m_dict.end()) return false;
        value = it->second;
        return true;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : m_dict)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& entry : m_dict)
            values.push_back(entry.second);
        return values;
    }
    std::size_t Count() const { return m_dict.size(); }
    void Clear() { m_dict.clear(); }
    auto begin() const { return m_dict.begin(); }
    auto end() const { return m_dict.end(); }
    // Clears the map, then sets every pair of the given one.
    void CopyFrom(const Map& map) {
        m_dict.clear();
        for (const auto& [key, value] : map)
            m_dict[key] = value;
    }
    const Map& Dictionary() const { return m_dict; }
    Map& Dictionary() { return m_dict; }

    // The stored form: the arrays, allocated with the map's count and filled in its order.
    void OnBeforeSerialize() {
        m_keys.emplace();
        m_values.emplace(m_dict.size());
        std::size_t i = 0;
        for (const auto& [key, value] : m_dict) {
            m_keys->push_back(key);
            SetValue(*m_values, i++, value);
        }
    }
    // With both arrays present and of the same length the map becomes their pairs (a duplicate key
    // raises std::invalid_argument) and the arrays are dropped; otherwise the map is left as it is.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        m_dict.clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i)
            Add((*m_keys)[i], GetValue(*m_values, i));
        m_keys.reset();
        m_values.reset();
    }

    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;

protected:
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const = 0;

    Map m_dict;
};

// The storage record of one value.
template <class T> struct NativeSerializableDictionaryStorage { T data{}; };

template <class TKey, class TValue, class TValueStorage = void>
class NativeSerializableDictionary : public NativeSerializableDictionaryBase<TKey, TValue, TValueStorage> {
protected:
    void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) override {
        storage[i] = TValueStorage();
        storage[i].data = value;
    }
    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const override {
        return storage[i].data;
    }
};

template <class TKey, class TValue>
class NativeSerializableDictionary<TKey, TValue, void>
    : public NativeSerializableDictionaryBase<TKey, TValue, TValue> {
protected:
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) override {
        storage[i] = value;
    }
    TValue GetValue(const std::vector<TValue>& storage, std::size_t i) const override { return storage[i]; }
};

// Content reads and writes a string-keyed one as a map.
namespace Fernix::Platform::Detail {
template <class TValue, class TValueStorage>
struct ValueTraits<::NativeSerializableDictionary<std::string, TValue, TValueStorage>> {
    using Dictionary = ::NativeSerializableDictionary<std::string, TValue, TValueStorage>;
    static Dictionary& Of(void* value) { return *static_cast<Dictionary*>(value); }
    static const Dictionary& Of(const void* value) { return *static_cast<const Dictionary*>(value); }

    static void Fill(TypeInfo& info) {
        info.kind = TypeKind::Map;
        info.element = &TypeOf<TValue>();
        info.name = "NativeSerializableDictionary<String," + info.element->name + ">";
        info.container.size = [](const void* c) { return Of(c).Count(); };
        info.container.clear = [](void* c) { Of(c).Clear(); };
        info.container.emplace = [](void* c, const std::string& key) -> void* { return &Of(c)[key]; };
        info.container.forEach = [](void* c, const std::function<void(const std::string&, void*)>& visit) {
            for (auto& [key, value] : Of(c).Dictionary())
                visit(key, &value);
        };
    }
};
} // namespace Fernix::Platform::Detail
