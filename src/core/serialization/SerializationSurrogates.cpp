/*
 * Writes small float-based value types as classes of named members instead of through their field
 * declarations. One template serves them, driven by a table that pairs each member name with a
 * pointer to its field, and the selector finds a type's surrogate by the address of its TypeInfo.
 */
#include "core/serialization/SerializationSurrogates.h"

#include "core/serialization/ClrNames.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reflection/TypeOf.h"

#include <string>
#include <utility>

namespace Fernix::External::Formatters {

namespace Nrbf = Platform::Nrbf;

namespace {

constexpr std::string_view kPlatformModule = "Fernix.Platform";

// A value type written as one Single member per float field.
template <class T> class FloatMembersSurrogate final : public ISerializationSurrogate {
public:
    using Member = std::pair<const char*, float T::*>;

    // The class description is built once and shared by the written nodes. Its members follow the
    // order of the table, as do the values from GetObjectData.
    FloatMembersSurrogate(std::string className, std::vector<Member> members)
        : m_members(std::move(members)) {
        Nrbf::ClassInfo info{std::move(className), QualifiedLibrary(kPlatformModule), {}};
        for (const auto& [name, field] : m_members)
            info.members.push_back({name, Nrbf::TypeInfo::Primitive(Nrbf::PrimitiveType::Single)});
        m_class = std::make_shared<const Nrbf::ClassInfo>(std::move(info));
    }

    const Nrbf::ClassInfoPtr& WrittenClass() const override { return m_class; }

    std::vector<Nrbf::Value> GetObjectData(const void* value) const override {
        const T& typed = *static_cast<const T*>(value);
        std::vector<Nrbf::Value> values;
        for (const auto& [name, field] : m_members)
            values.emplace_back(typed.*field);
        return values;
    }

    // Looks members up by name, so their order in the stream does not matter. If "y" is missing
    // from a vector, the throw leaves x already set and y and z as they were.
    void SetObjectData(void* value, const Nrbf::ClassNode& data) const override {
        T& typed = *static_cast<T*>(value);
        for (const auto& [name, field] : m_members)
            typed.*field = data.Get<float>(name);
    }

private:
    // The names are stored as bare pointers, so they must outlive the surrogate, as the string
    // literals in Standard do.
    std::vector<Member> m_members;
    Nrbf::ClassInfoPtr m_class;
};

} // namespace

// A second surrogate for the same type replaces the first.
void SurrogateSelector::AddSurrogate(const Platform::TypeInfo& type,
                                     std::shared_ptr<const ISerializationSurrogate> surrogate) {
    m_surrogates[&type] = std::move(surrogate);
}

// The selector keeps ownership; the pointer is good only while the selector lives and the entry is
// not replaced.
const ISerializationSurrogate* SurrogateSelector::GetSurrogate(const Platform::TypeInfo& type) const {
    const auto found = m_surrogates.find(&type);
    return found == m_surrogates.end() ? nullptr : found->second.get();
}

SurrogateSelector SurrogateSelector::Standard() {
    using Platform::Quaternion;
    using Platform::Vector3;
    // The member names below are part of the saved form: after a rename, SetObjectData would no
    // longer find them in older saves.
    SurrogateSelector selector;
    selector.AddSurrogate(
        Platform::TypeOf<Vector3>(),
        std::make_shared<FloatMembersSurrogate<Vector3>>(
            "Fernix.Platform.Vector3", std::vector<FloatMembersSurrogate<Vector3>::Member>{
                                           {"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}));
    selector.AddSurrogate(
        Platform::TypeOf<Quaternion>(),
        std::make_shared<FloatMembersSurrogate<Quaternion>>(
            "Fernix.Platform.Quaternion",
            std::vector<FloatMembersSurrogate<Quaternion>::Member>{
                {"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}));
    return selector;
}

} // namespace Fernix::External::Formatters
