// Loading content documents: assets, templates and scenes, with references by id and path.

#include "platform/content/Resources.h"
#include "platform/content/ContentPath.h"
#include "platform/content/SceneDocument.h"
#include "platform/content/ValueReader.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Asset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace Fernix::Platform {

using nlohmann::json;

namespace {

// What references can reach in one document: main is the asset or the root of a template, and
// stays empty for a scene; ids holds scene objects and components together, so they share one set
// of names.
struct LoadedDocument {
    Ref<Object> main;
    std::unordered_map<std::string, Ref<Object>> ids;
};

// Lives in the current Context, so a fresh context starts with an empty cache and the default
// root, which is relative to the working directory.
struct ResourceState {
    std::filesystem::path root = "content";
    std::unordered_map<std::string, LoadedDocument> documents;
};

ResourceState& State() { return Context::Current().State<ResourceState>(); }

// "scenes/Intro" becomes content/scenes/Intro.json under the default root; the ContentError of
// FileInside passes through to the caller.
std::filesystem::path FileOf(std::string_view path) { return FileInside(State().root, std::string(path) + ".json"); }

json ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& error) { // parse errors, and numbers too large to hold
        throw ContentError(file.string(), "", std::string("malformed JSON: ") + error.what());
    }
}

// A reference may name a scene object where a component is wanted, and the other way round.
Reflected* Adapt(Object* object, const TypeInfo& target) {
    // A null object and one that already fits need no adapting.
    if (!object || (target.isInstance && target.isInstance(object))) return object;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (target.DerivesFrom(TypeOf<Component>())) return gameObject->GetComponent(target);
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        if (&target == &TypeOf<GameObject>()) return component->GetGameObject();
        if (target.DerivesFrom(TypeOf<Component>())) return component->GetGameObject()->GetComponent(target);
    }
    // Nothing matched, so the object goes back unconverted and the caller still has to check its
    // type, as LoadOrThrow does.
    return object;
}

// Declared early because the two call each other: Resolve loads further documents, and
// LoadDocument runs a DocumentBuilder for each.
LoadedDocument& LoadDocument(std::string_view path);

// Builds the objects of one document: first every object, then every field, so references
// may point forwards.
class DocumentBuilder {
public:
    // The resolver captures this, so a builder must stay where it was constructed; a copy would
    // still resolve against the original's document.
    DocumentBuilder(std::string file, LoadedDocument& document) : m_document(document) {
        m_context.file = std::move(file);
        m_context.resolveReference = [this](const std::string& text, const TypeInfo& target, const std::string& at) {
            return Resolve(text, target, at);
        };
    }

    // Works depth first: the object is created, registered, parented and placed, then its
    // components are added and its children built beneath it. Values under "fields" are only
    // queued here, because they may refer to objects that do not exist yet.
    GameObject* BuildObject(const json& entry, const std::string& pointer, Transform* parent) {
        static const std::unordered_set<std::string> keys{"id",       "name",      "active",     "tag",
                                                          "layer",    "position",  "rotation",   "scale",
                                                          "transform", "components", "children"};
        Require(entry.is_object(), entry, pointer, "a scene object");
        // A misspelt key such as "postion" is reported at its place instead of being ignored.
        for (const auto& [key, value] : entry.items())
            if (!keys.contains(key)) Fail(JsonPointerAppend(pointer, key), "unknown key '" + key + "' of a scene object");

        const json* transformEntry = Member(entry, "transform");
        // The transform's type has to be known before the object exists, since CreateDetached
        // takes it; an entry without "type" keeps the plain Transform.
        const TypeInfo& transformType = transformEntry ? TypeNamed(*transformEntry, JsonPointerAppend(pointer, "transform"), TypeOf<Transform>())
                                                       : TypeOf<Transform>();
        GameObject* object = GameObject::CreateDetached(String(entry, "name", pointer, "GameObject"), transformType);
        // Listed before the first check that can still fail, so DestroyCreated reaches the object
        // even when its id is a duplicate.
        m_created.push_back(object);
        Register(entry, pointer, object);
        if (const json* active = Member(entry, "active")) object->SetActive(Bool(*active, JsonPointerAppend(pointer, "active")));
        if (Member(entry, "tag")) object->SetTag(String(entry, "tag", pointer, "Untagged"));
        if (const json* layer = Member(entry, "layer")) object->SetLayer(Layer(*layer, JsonPointerAppend(pointer, "layer")));
        if (parent) object->GetTransform().SetParent(parent, false);
        Place(entry, pointer, object->GetTransform());
        // Its fields are queued, so FillFields writes them after the values that Place has just
        // set, and they win where both set the same thing.
        if (transformEntry) ReadTransformEntry(*transformEntry, JsonPointerAppend(pointer, "transform"), object->GetTransform());

        if (const json* components = Member(entry, "components")) {
            const std::string at = JsonPointerAppend(pointer, "components");
            Require(components->is_array(), *components, at, "an array of components");
            for (std::size_t i = 0; i < components->size(); ++i) BuildComponent((*components)[i], JsonPointerAppend(at, i), *object);
        }
        if (const json* children = Member(entry, "children")) {
            const std::string at = JsonPointerAppend(pointer, "children");
            Require(children->is_array(), *children, at, "an array of scene objects");
            for (std::size_t i = 0; i < children->size(); ++i)
                BuildObject((*children)[i], JsonPointerAppend(at, i), &object->GetTransform());
        }
        return object;
    }

    // Assets take no "id", so other documents refer to one by its path alone.
    Asset* BuildAsset(const json& document, std::string defaultName) {
        const TypeInfo& type = TypeNamed(document, "", TypeOf<Asset>());
        Asset* asset = Asset::Create(type);
        m_created.push_back(asset);
        asset->SetName(String(document, "name", "", std::move(defaultName)));
        for (const auto& [key, value] : document.items())
            if (key != "type" && key != "name" && key != "fields") Fail(JsonPointerAppend("", key), "unknown key '" + key + "' of an asset");
        if (const json* fields = Member(document, "fields")) Later(*fields, "/fields", asset);
        return asset;
    }

    // Runs once everything in the document is built. Reading a field may call Resolve and load
    // another document, which has its own builder and job list, so m_jobs does not change during
    // the loop.
    void FillFields() {
        for (const Job& job : m_jobs) {
            // ReadFields takes an untyped address, so the pointer is converted to Reflected first;
            // the conversion to void* would otherwise keep the address of the Object part.
            ReadFields(*job.fields, job.object->Type(), static_cast<Reflected*>(job.object), m_context, job.pointer);
        }
    }

    // Undoes a failed load.
    void DestroyCreated() {
        // Newest first, so children go before the parents they were built under.
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
            if (Ref<Object>(*it)) Object::DestroyImmediate(*it);
    }

private:
    // The pointer leads into the parsed JSON, so that document must outlive FillFields; both
    // loaders hold it in a local declared before the builder.
    struct Job {
        const json* fields;
        std::string pointer;
        Object* object;
    };

    // Being marked noreturn lets callers use a pointer right after the check that fails on null,
    // as TypeNamed does with name.
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
        throw ContentError(m_context.file, pointer, problem);
    }
    void Require(bool ok, const json& value, const std::string& pointer, const std::string& what) const {
        if (!ok) Fail(pointer, "expected " + what + ", found " + DescribeJson(value));
    }
    // Null means the key is absent. A key whose value is JSON null is present, so "name": null is
    // rejected as not a string and does not take the fallback.
    static const json* Member(const json& object, const char* key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    std::string String(const json& object, const char* key, const std::string& pointer, std::string fallback) const {
        const json* value = Member(object, key);
        if (!value) return fallback;
        Require(value->is_string(), *value, JsonPointerAppend(pointer, key), "a string");
        return value->get<std::string>();
    }
    bool Bool(const json& value, const std::string& pointer) const {
        Require(value.is_boolean(), value, pointer, "a boolean");
        return value.get<bool>();
    }
    int Layer(const json& value, const std::string& pointer) const {
        // An integer outside 0-31 falls through to the string check and fails there: 32 raises
        // "expected a layer name or number 0-31".
        if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 32) return value.get<int>();
        Require(value.is_string(), value, pointer, "a layer name or number 0-31");
        const int layer = Layers::NameToLayer(value.get<std::string>());
        if (layer < 0) Fail(pointer, "no layer is named \"" + value.get<std::string>() + "\"");
        return layer;
    }

    // Accepts a type only if it is registered, derives from base and has a create function; only
    // Transform may go unnamed, since each scene object has one anyway.
    const TypeInfo& TypeNamed(const json& object, const std::string& pointer, const TypeInfo& base) const {
        Require(object.is_object(), object, pointer, "an object with a \"type\"");
        const json* name = Member(object, "type");
        const std::string at = JsonPointerAppend(pointer, "type");
        if (!name) {
            if (&base == &TypeOf<Transform>()) return base;
            Fail(at, "missing \"type\"");
        }
        Require(name->is_string(), *name, at, "a type name");
        const TypeInfo* type = TypeRegistry::Find(name->get<std::string>());
        if (!type) Fail(at, "unknown type \"" + name->get<std::string>() + "\"");
        if (!type->DerivesFrom(base) || !type->create)
            Fail(at, "expected a type of " + base.name + " that can be created, found \"" + type->name + "\"");
        return *type;
    }

    void Register(const json& entry, const std::string& pointer, Object* object) {
        const json* id = Member(entry, "id");
        if (!id) return;
        Require(id->is_string(), *id, JsonPointerAppend(pointer, "id"), "an id string");
        // emplace keeps the first holder of an id and reports the second, so a duplicate fails
        // instead of redirecting references.
        if (!m_document.ids.emplace(id->get<std::string>(), object).second)
            Fail(JsonPointerAppend(pointer, "id"), "the id \"" + id->get<std::string>() + "\" is used twice");
    }

    void Later(const json& fields, const std::string& pointer, Object* object) {
        m_jobs.push_back({&fields, pointer, object});
    }

    void ReadTransformEntry(const json& entry, const std::string& pointer, Transform& transform) {
        for (const auto& [key, value] : entry.items())
            if (key != "type" && key != "fields") Fail(JsonPointerAppend(pointer, key), "unknown key '" + key + "' of a transform");
        if (const json* fields = Member(entry, "fields")) Later(*fields, JsonPointerAppend(pointer, "fields"), &transform);
    }

    // TypeNamed comes first because it also establishes that the entry is an object, which the key
    // check relies on.
    void BuildComponent(const json& entry, const std::string& pointer, GameObject& object) {
        static const std::unordered_set<std::string> keys{"id", "type", "fields"};
        const TypeInfo& type = TypeNamed(entry, pointer, TypeOf<Component>());
        for (const auto& [key, value] : entry.items())
            if (!keys.contains(key)) Fail(JsonPointerAppend(pointer, key), "unknown key '" + key + "' of a component");
        Component* component = object.AddComponent(type);
        Register(entry, pointer, component);
        if (const json* fields = Member(entry, "fields")) Later(*fields, JsonPointerAppend(pointer, "fields"), component);
    }

    // Sets only the values that are present, all local to the parent; an absent key leaves the
    // transform as it was created.
    void Place(const json& entry, const std::string& pointer, Transform& transform) {
        Vector3 vector;
        const ReadContext& context = m_context;
        if (const json* position = Member(entry, "position")) {
            ReadValue(*position, TypeOf<Vector3>(), &vector, context, JsonPointerAppend(pointer, "position"));
            transform.SetLocalPosition(vector);
        }
        if (const json* rotation = Member(entry, "rotation")) {
            // Euler angles in degrees, [x, y, z].
            ReadValue(*rotation, TypeOf<Vector3>(), &vector, context, JsonPointerAppend(pointer, "rotation"));
            transform.SetLocalRotation(Quaternion::Euler(vector));
        }
        if (const json* scale = Member(entry, "scale")) {
            // One is the neutral scale, so a part that ReadValue might leave untouched would not
            // change the size.
            vector = Vector3::one;
            ReadValue(*scale, TypeOf<Vector3>(), &vector, context, JsonPointerAppend(pointer, "scale"));
            transform.SetLocalScale(vector);
        }
    }

    // Splits at the first '#'. In "props/door#handle" it sits at index 10, giving path
    // "props/door" and id "handle". "#handle" has an empty path and searches this document;
    // "props/door" has no id and means that document's main object.
    Reflected* Resolve(const std::string& text, const TypeInfo& target, const std::string& pointer) {
        const std::size_t hash = text.find('#');
        const std::string path = text.substr(0, hash);
        const std::string id = hash == std::string::npos ? std::string() : text.substr(hash + 1);
        LoadedDocument* document = &m_document;
        if (!path.empty()) {
            // Checked first so that the error points at the reference in this file, not at the
            // file that cannot be opened. A path leading out of the content folder is reported the
            // same way, because Exists returns false for it.
            if (!Resources::Exists(path)) Fail(pointer, "no resource \"" + path + "\" exists");
            document = &LoadDocument(path);
        }
        Object* object = document->main.Get();
        if (!id.empty()) {
            const auto it = document->ids.find(id);
            if (it == document->ids.end()) Fail(pointer, "no object has the id \"" + id + "\"");
            object = it->second.Get();
        }
        // A scene has no main object, so a reference there with neither path nor id ends here.
        if (!object) Fail(pointer, "\"" + text + "\" names nothing");
        return Adapt(object, target);
    }

    LoadedDocument& m_document;
    ReadContext m_context;
    std::vector<Job> m_jobs;
    std::vector<Object*> m_created;
};

// Returns the cached document or builds and caches it. The reference stays valid while nested
// loads add entries, because unordered_map does not move its elements when it grows.
LoadedDocument& LoadDocument(std::string_view path) {
    ResourceState& state = State();
    const std::string key(path);
    // This also finds a document that is still loading. If A refers to B and B back to A, the
    // inner lookup returns A's entry, whose main and ids are set because filling starts only after
    // building, and the recursion ends.
    if (const auto it = state.documents.find(key); it != state.documents.end()) return it->second;

    const std::filesystem::path file = FileOf(path);
    // Parsed before the entry is made, so an unreadable or malformed file leaves nothing in the
    // cache.
    const json document = ParseFile(file);
    LoadedDocument& loaded = state.documents[key];
    DocumentBuilder builder(file.string(), loaded);
    try {
        if (!document.is_object())
            throw ContentError(file.string(), "", "expected a document object, found " + DescribeJson(document));
        // "type" decides first; a document with both keys is treated as an asset, and "root" then
        // fails as an unknown key.
        if (document.contains("type")) {
            // Without a "name", the asset takes the last part of its path: "items/Lamp" gives
            // "Lamp".
            loaded.main = builder.BuildAsset(document, std::filesystem::path(key).filename().string());
        } else if (const auto root = document.find("root"); root != document.end()) {
            GameObject* object = builder.BuildObject(*root, "/root", nullptr);
            loaded.main = object;
        } else {
            throw ContentError(file.string(), "", "expected an asset (\"type\") or a template (\"root\")");
        }
        builder.FillFields();
        // Called inside the try, after the fields are filled, so an exception from it undoes the
        // load too.
        if (auto* asset = dynamic_cast<Asset*>(loaded.main.Get())) asset->OnDocumentLoaded();
        // A template's objects stay outside every scene and never wake.
        if (auto* object = dynamic_cast<GameObject*>(loaded.main.Get()))
            object->VisitHierarchy(true, [](GameObject& o) {
                o.MakeFreeStanding();
                return true;
            });
    } catch (...) {
        builder.DestroyCreated();
        // Erasing ends the life of loaded, which the builder also refers to, so neither may be
        // used after this. The next request for the path starts afresh.
        state.documents.erase(key);
        throw;
    }
    return loaded;
}

} // namespace

// Cached documents are kept; UnloadAll is needed as well for them to be read again from the new
// folder.
void Resources::SetRoot(std::filesystem::path contentFolder) { State().root = std::move(contentFolder); }
const std::filesystem::path& Resources::Root() { return State().root; }

bool Resources::Exists(std::string_view path) {
    std::error_code error;
    try {
        // With the error_code overload, a file system error counts as "does not exist" and is not
        // thrown.
        return std::filesystem::is_regular_file(FileOf(path), error);
    } catch (const ContentError&) {
        return false; // outside the content folder
    }
}

// A missing file or a main object of the wrong type gives null; a defect, or a path out of the
// content folder, throws.
Object* Resources::LoadOrThrow(std::string_view path, const TypeInfo& type) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(FileOf(path), error)) return nullptr;
    // Adapt lets a template be asked for by component type: the result is then that component of
    // its root object.
    Reflected* found = Adapt(LoadDocument(path).main.Get(), type);
    return found && type.isInstance(found) ? dynamic_cast<Object*>(found) : nullptr;
}

// Only ContentError is turned into a log line and null; other exceptions pass through.
Object* Resources::Load(std::string_view path, const TypeInfo& type) {
    try {
        return LoadOrThrow(path, type);
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::vector<std::string> paths;
    const std::filesystem::path base = State().root / std::string(folder);
    std::error_code error;
    // If the folder cannot be opened, error is set, the loop does not run and the result is empty.
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            std::filesystem::path relative = std::filesystem::relative(it->path(), State().root);
            // Rebuilds the form that Load expects: content/items/Lamp.json becomes "items/Lamp",
            // with forward slashes on every platform so that it matches the cache keys of authored
            // paths.
            paths.push_back(relative.replace_extension().generic_string());
        }
    }
    // Directory iteration has no specified order; sorting makes the result the same on each
    // machine.
    std::sort(paths.begin(), paths.end());
    std::vector<Object*> result;
    for (const std::string& path : paths)
        if (Object* object = Load(path, type)) result.push_back(object);
    return result;
}

// The next load of a path builds new objects beside the old ones. It must not run during a load,
// since LoadDocument holds a reference into this map.
void Resources::UnloadAll() { State().documents.clear(); }

bool SceneDocument::Exists(const std::string& sceneName) { return Resources::Exists("scenes/" + sceneName); }

// Scenes are not cached: each call parses the file and builds new objects, and the ids live in a
// local document that serves only references within this file.
void SceneDocument::Load(const std::string& sceneName, Scene& scene) {
    const std::filesystem::path file = FileOf("scenes/" + sceneName);
    const json document = ParseFile(file);
    LoadedDocument loaded;
    DocumentBuilder builder(file.string(), loaded);
    // Only roots are placed in the scene at the end; m_created also lists their descendants. The
    // scene is not touched before that, so a defect in the file leaves it as it was.
    std::vector<GameObject*> roots;
    try {
        // A document that is not an object and one without "objects" both yield end(), and so the
        // same error.
        const auto objects = document.is_object() ? document.find("objects") : document.end();
        if (objects == document.end() || !objects->is_array())
            throw ContentError(file.string(), "/objects", "expected an array of scene objects");
        for (std::size_t i = 0; i < objects->size(); ++i)
            roots.push_back(builder.BuildObject((*objects)[i], JsonPointerAppend("/objects", i), nullptr));
        builder.FillFields();
    } catch (...) {
        builder.DestroyCreated();
        throw;
    }
    // Everything exists and is filled in: now the scene's objects wake.
    for (GameObject* root : roots) root->PlaceInScene(scene);
}

} // namespace Fernix::Platform
