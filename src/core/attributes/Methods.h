#pragma once
// Methods that code finds by name at run time, with the attributes placed on them. A class declares
// them in its Describe, next to its fields:
//
//   Methods::Declare(t, "Quit", &SerializationComponent::Quit, MethodIndex(100));
//
// A lookup on a class finds the most derived declaration, as a by-name lookup finds the override.

#include "core/attributes/MethodAttributes.h"
#include "platform/reflection/Reflected.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Core {

class AmbiguousMethodError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MethodInfo {
    std::string name;
    const Platform::TypeInfo* declaringType = nullptr;
    std::function<void(Platform::Reflected&)> invoke;
    std::vector<std::shared_ptr<const MethodAttribute>> attributes;

    template <class A> const A* FindAttribute() const {
        for (const auto& attribute : attributes)
            if (const auto* typed = dynamic_cast<const A*>(attribute.get())) return typed;
        return nullptr;
    }
};

class Methods {
public:
    // Declares a public method without arguments of T (or inherited by it) under `name`.
    template <class T, class C, class... Attributes>
    static void Declare(Platform::TypeBuilder<T>&, std::string name, void (C::*method)(),
                        Attributes... attributes) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<Platform::Reflected, T>);
        MethodInfo info;
        info.name = std::move(name);
        info.declaringType = &Platform::TypeOf<T>();
        info.invoke = [method](Platform::Reflected& target) { (dynamic_cast<C&>(target).*method)(); };
        (info.attributes.push_back(std::make_shared<const Attributes>(std::move(attributes))), ...);
        Add(std::move(info));
    }

    // The method of that name on the class or its nearest base that declares it; nullptr when none.
    // Raises AmbiguousMethodError when that class declares the name more than once.
    static const MethodInfo* Find(const Platform::TypeInfo& type, std::string_view name);

    // The first attribute of class A on the method of that name, the declarations it overrides
    // included (inherited attributes count); nullptr when there is none.
    template <class A> static const A* FindAttribute(const Platform::TypeInfo& type, std::string_view name) {
        for (const MethodInfo* method : Declarations(type, name))
            if (const A* attribute = method->FindAttribute<A>()) return attribute;
        return nullptr;
    }

private:
    static void Add(MethodInfo method);
    // Every declaration of the name along the class and its bases, most derived first.
    static std::vector<const MethodInfo*> Declarations(const Platform::TypeInfo& type, std::string_view name);
};

} // namespace Fernix::Core
