/*
 * TypeOf allocates one TypeInfo per type, fills it by a compile-time choice of kind, then works
 * out assign and plain and registers the named kinds. For enumerations, classes and structs the
 * filling runs Describe with a TypeBuilder, whose Base and Field calls come back to TypeOf, so one
 * request builds the descriptions below it as well. Containers and pointers get captureless
 * functions that work on void addresses, so callers need no templates. The includes at the end
 * must stay there, as those headers use TypeBuilder and ValueTraits declared above.
 */
#pragma once
// TypeOf<T>(): the description of T, built on first use from T's Describe declaration.
//
//   struct CurrencyData : IDataStruct {
//       int premiumCurrencyAmount = 0;
//       static void Describe(TypeBuilder<CurrencyData>& t) {
//           t.Name("Fernix.Currency.CurrencyData").Library("Fernix.Runtime.Currency").Base<IDataStruct>();
//           t.Field("premiumCurrencyAmount", &CurrencyData::premiumCurrencyAmount);
//       }
//   };
//
// Enumerations and outside structs are described by a free function found by argument-dependent
// lookup: `void Describe(TypeBuilder<E>& t)` in E's namespace.

#include "platform/reflection/TypeInfo.h"

#include <concepts>
#include <map>
#include <type_traits>

namespace Fernix::Platform {

class Reflected;
template <class T> class Ref;
template <class T> class TypeBuilder;
template <class T> const TypeInfo& TypeOf();

namespace Detail {

template <class T> struct TypeSlot {
    // Inline, so translation units share one slot per type; null until TypeOf first runs for T.
    static inline TypeInfo* info = nullptr;
};

template <class Owner, class F> struct MemberAccessor final : FieldAccessor {
    F Owner::*member;
    explicit MemberAccessor(F Owner::*m) : member(m) {}
    void* Address(void* owner) const override {
        // A class instance is passed as its Reflected address, which need not equal the Owner
        // address, so the cast goes through Reflected. A struct is passed as Owner itself.
        if constexpr (std::is_base_of_v<Reflected, Owner>)
            return &(static_cast<Owner*>(static_cast<Reflected*>(owner))->*member);
        else
            return &(static_cast<Owner*>(owner)->*member);
    }
};

// A Describe inherited from a base takes the base's builder and does not match here, so a derived
// type needs its own.
template <class T>
concept HasStaticDescribe = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

template <class T> void CallDescribe(TypeBuilder<T>& builder) {
    if constexpr (HasStaticDescribe<T>)
        T::Describe(builder);
    else
        Describe(builder); // argument-dependent lookup in T's namespace
}

template <class T> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T> struct IsStringMap : std::false_type {};
template <class V, class C> struct IsStringMap<std::map<std::string, V, C>> : std::true_type {
    using Value = V;
};
template <class T> struct IsRef : std::false_type {};
template <class U> struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};
template <class T> struct IsShared : std::false_type {};
template <class U> struct IsShared<std::shared_ptr<U>> : std::true_type {
    using Target = U;
};

template <class T> void FillList(TypeInfo& info) {
    using E = typename IsVector<T>::Element;
    info.kind = TypeKind::List;
    info.element = &TypeOf<E>();
    // Uses the element's name as it stands now, giving for example "List<Int32>". If the element
    // is still being described, its Name call must come before the Field that led here.
    info.name = "List<" + info.element->name + ">";
    info.container.size = [](const void* c) { return static_cast<const T*>(c)->size(); };
    info.container.clear = [](void* c) { static_cast<T*>(c)->clear(); };
    // The returned address holds only until the next append, which may move the elements.
    info.container.append = [](void* c) -> void* { return &static_cast<T*>(c)->emplace_back(); };
    info.container.at = [](void* c, std::size_t i) -> void* { return &(*static_cast<T*>(c))[i]; };
}

template <class T> void FillMap(TypeInfo& info) {
    using V = typename IsStringMap<T>::Value;
    info.kind = TypeKind::Map;
    info.element = &TypeOf<V>();
    info.name = "Map<String," + info.element->name + ">";
    info.container.size = [](const void* c) { return static_cast<const T*>(c)->size(); };
    info.container.clear = [](void* c) { static_cast<T*>(c)->clear(); };
    // A missing key gets a value-initialised entry. Map nodes do not move, so addresses returned
    // earlier stay good.
    info.container.emplace = [](void* c, const std::string& key) -> void* { return &(*static_cast<T*>(c))[key]; };
    info.container.forEach = [](void* c, const std::function<void(const std::string&, void*)>& visit) {
        for (auto& [key, value] : *static_cast<T*>(c)) visit(key, &value);
    };
}

template <class T> void FillRef(TypeInfo& info) {
    using U = typename IsRef<T>::Target;
    info.kind = TypeKind::Ref;
    info.element = &TypeOf<U>();
    info.name = "Ref<" + info.element->name + ">";
    info.pointer.get = [](const void* p) -> Reflected* { return static_cast<const T*>(p)->Get(); };
    // A value of another class casts to null, so a wrong target is not stored.
    info.pointer.set = [](void* p, Reflected* value) { *static_cast<T*>(p) = T(dynamic_cast<U*>(value)); };
    info.pointer.accepts = [](const Reflected* value) { return dynamic_cast<const U*>(value) != nullptr; };
}

template <class T> void FillOwned(TypeInfo& info) {
    using U = typename IsShared<T>::Target;
    info.kind = TypeKind::Owned;
    info.element = &TypeOf<U>();
    info.name = "Owned<" + info.element->name + ">";
    info.pointer.get = [](const void* p) -> Reflected* { return static_cast<const T*>(p)->get(); };
    // The shared_ptr becomes the owner, so value must be a raw pointer that nothing else owns;
    // passing in a pointer obtained from get would lead to a double delete.
    info.pointer.set = [](void* p, Reflected* value) {
        *static_cast<T*>(p) = std::shared_ptr<U>(dynamic_cast<U*>(value));
    };
    info.pointer.accepts = [](const Reflected* value) { return dynamic_cast<const U*>(value) != nullptr; };
}

template <class T> void FillEnum(TypeInfo& info) {
    info.kind = TypeKind::Enum;
    info.scalar.getInt = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const T*>(v)); };
    info.scalar.setInt = [](void* v, std::int64_t i) { *static_cast<T*>(v) = static_cast<T>(i); };
    TypeBuilder<T> builder(info);
    CallDescribe(builder);
}

template <class T> void FillClass(TypeInfo& info) {
    info.kind = TypeKind::Class;
    info.isAbstract = std::is_abstract_v<T>;
    // Stays null for an abstract class and also for one without a default constructor; CopyValue
    // throws for an owned object of such a type.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = []() -> Reflected* { return new T(); };
    info.isInstance = [](const Reflected* value) { return dynamic_cast<const T*>(value) != nullptr; };
    TypeBuilder<T> builder(info);
    CallDescribe(builder);
}

template <class T> void FillStruct(TypeInfo& info) {
    info.kind = TypeKind::Struct;
    TypeBuilder<T> builder(info);
    CallDescribe(builder);
}

void FillBuiltin(TypeInfo& info, TypeKind kind, const char* name);
bool IsPlain(const TypeInfo& info);
// Outside value types with a kind of their own are filled where they are defined.
template <class T> struct ValueTraits;

// FillStruct is the fallback, so a type that fits no earlier test must have a Describe.
// ValueTraits has no general definition, so its test holds only where a specialisation is visible,
// as for DateTime.
template <class T> void Fill(TypeInfo& info) {
    if constexpr (std::is_same_v<T, bool>)
        FillBuiltin(info, TypeKind::Bool, "Boolean");
    else if constexpr (std::is_same_v<T, std::int32_t>)
        FillBuiltin(info, TypeKind::Int32, "Int32");
    else if constexpr (std::is_same_v<T, std::int64_t>)
        FillBuiltin(info, TypeKind::Int64, "Int64");
    else if constexpr (std::is_same_v<T, float>)
        FillBuiltin(info, TypeKind::Float, "Single");
    else if constexpr (std::is_same_v<T, double>)
        FillBuiltin(info, TypeKind::Double, "Double");
    else if constexpr (std::is_same_v<T, std::string>)
        FillBuiltin(info, TypeKind::String, "String");
    else if constexpr (std::is_enum_v<T>)
        FillEnum<T>(info);
    else if constexpr (IsVector<T>::value)
        FillList<T>(info);
    else if constexpr (IsStringMap<T>::value)
        FillMap<T>(info);
    else if constexpr (IsRef<T>::value)
        FillRef<T>(info);
    else if constexpr (IsShared<T>::value)
        FillOwned<T>(info);
    else if constexpr (std::is_base_of_v<Reflected, T>)
        FillClass<T>(info);
    else if constexpr (requires(TypeInfo& i) { ValueTraits<T>::Fill(i); })
        ValueTraits<T>::Fill(info);
    else
        FillStruct<T>(info);
}

} // namespace Detail

// Cv qualifiers are dropped, so const T and T share one description. The TypeInfo is not freed, so
// references and registry pointers to it stay valid.
template <class T> const TypeInfo& TypeOf() {
    using U = std::remove_cv_t<T>;
    if (!Detail::TypeSlot<U>::info) {
        // Published before it is filled, so a type may refer to itself through a container.
        auto* info = new TypeInfo();
        Detail::TypeSlot<U>::info = info;
        Detail::Fill<U>(*info);
        if constexpr (std::is_copy_assignable_v<U> && !std::is_base_of_v<Reflected, U>)
            info->assign = [](void* to, const void* from) { *static_cast<U*>(to) = *static_cast<const U*>(from); };
        // Must follow both the filling and assign, because IsPlain reads them; a type without
        // assign is never plain.
        info->plain = Detail::IsPlain(*info);
        // Comes after Fill because the registry keys on the name. Builtins, DateTime, containers
        // and pointers are left out, so Find does not know them.
        if (info->kind == TypeKind::Class || info->kind == TypeKind::Enum || info->kind == TypeKind::Struct)
            TypeRegistry::Register(*info);
    }
    return *Detail::TypeSlot<U>::info;
}

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    TypeBuilder& Name(std::string name) {
        m_info.name = std::move(name);
        return *this;
    }
    TypeBuilder& Library(std::string library) {
        m_info.library = std::move(library);
        return *this;
    }
    template <class B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        m_info.base = &TypeOf<B>();
        // A struct's base part can sit at an offset, so its address has to be computed; a class
        // leaves toBase null.
        if constexpr (!std::is_base_of_v<Reflected, T>)
            m_info.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        return *this;
    }
    // Owner is deduced from the member pointer; for an inherited member it is the base that
    // declares it, hence a parameter apart from T. A field's type may be one still being built,
    // since only its address is stored.
    template <class Owner, class F> TypeBuilder& Field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo field;
        field.name = std::move(name);
        field.type = &TypeOf<F>();
        field.accessor = std::make_shared<Detail::MemberAccessor<Owner, F>>(member);
        m_info.fields.push_back(std::move(field));
        return *this;
    }
    TypeBuilder& Value(std::string name, T value) {
        static_assert(std::is_enum_v<T>);
        // Widened to 64 bits whatever the underlying type, matching what getInt returns, so
        // FindEnum can compare the two.
        m_info.enumValues.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

private:
    TypeInfo& m_info;
};

} // namespace Fernix::Platform

// The math value types are described once for everyone who reflects over them.
#include "platform/reflection/MathTypes.h"
#include "platform/reflection/DateTimeType.h"
#include "platform/reflection/CurveTypes.h"
