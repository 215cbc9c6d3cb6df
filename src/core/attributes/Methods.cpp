/*
 * Keeps one process-wide table of declared methods, grouped by the class that declared them. Add
 * files each declaration, while Find and Declarations walk from the given class up through its
 * bases and take each class's matches from DeclaredOn. One mutex guards the table for all three.
 */
#include "core/attributes/Methods.h"

#include <mutex>
#include <unordered_map>

namespace Fernix::Core {

namespace {

// Like type descriptions, method declarations are program metadata, not application state.
struct MethodRegistry {
    std::mutex mutex;
    // Entries sit behind unique_ptr so that a growing vector never moves a MethodInfo: Find hands
    // out plain pointers that are used after the lock is released, and components cache them.
    std::unordered_map<const Platform::TypeInfo*, std::vector<std::unique_ptr<const MethodInfo>>> byType;
};

MethodRegistry& Registry() {
    static MethodRegistry registry;
    return registry;
}

// Takes no lock itself: the caller must already hold the registry's mutex, which is not recursive.
std::vector<const MethodInfo*> DeclaredOn(MethodRegistry& registry, const Platform::TypeInfo& type,
                                          std::string_view name) {
    std::vector<const MethodInfo*> found;
    const auto it = registry.byType.find(&type);
    if (it == registry.byType.end()) return found;
    for (const auto& method : it->second)
        if (method->name == name) found.push_back(method.get());
    return found;
}

} // namespace

void Methods::Add(MethodInfo method) {
    MethodRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    registry.byType[method.declaringType].push_back(std::make_unique<const MethodInfo>(std::move(method)));
}

const MethodInfo* Methods::Find(const Platform::TypeInfo& type, std::string_view name) {
    MethodRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    for (const Platform::TypeInfo* at = &type; at; at = at->base) {
        const std::vector<const MethodInfo*> found = DeclaredOn(registry, *at, name);
        // Only the nearest class that has the name is judged, so a single declaration on a derived
        // class hides duplicates on its base.
        if (found.size() > 1)
            throw AmbiguousMethodError("More than one method named '" + std::string(name) + "' on " +
                                       at->name);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

std::vector<const MethodInfo*> Methods::Declarations(const Platform::TypeInfo& type, std::string_view name) {
    MethodRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    std::vector<const MethodInfo*> all;
    for (const Platform::TypeInfo* at = &type; at; at = at->base) {
        const std::vector<const MethodInfo*> found = DeclaredOn(registry, *at, name);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

} // namespace Fernix::Core
