#pragma once
// Content as data: JSON documents under the content folder, loaded by path (without ".json").
// A document holds either one asset ({"type", "name", "fields"}), a template ({"root": object})
// or a scene ({"objects": [object, …]}). A resource that does not exist loads as none; a
// defective one logs one ContentError line and loads as none.

#include "platform/reflection/TypeOf.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class Object;

class Resources {
public:
    static void SetRoot(std::filesystem::path contentFolder);
    static const std::filesystem::path& Root();

    static Object* Load(std::string_view path, const TypeInfo& type);
    template <class T> static T* Load(std::string_view path) { return dynamic_cast<T*>(Load(path, TypeOf<T>())); }

    // Every asset or template of `type` under a folder, in path order.
    static std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo& type);
    template <class T> static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> result;
        for (Object* object : LoadAll(folder, TypeOf<T>())) result.push_back(dynamic_cast<T*>(object));
        return result;
    }

    static bool Exists(std::string_view path);
    // Like Load, but a defect is raised as a ContentError (tests and tools).
    static Object* LoadOrThrow(std::string_view path, const TypeInfo& type);
    // Forgets loaded documents (their objects stay alive until destroyed).
    static void UnloadAll();
};

} // namespace Fernix::Platform
