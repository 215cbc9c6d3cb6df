#include "platform/objects/Object.h"

#include "platform/context/Context.h"
#include "platform/objects/Ref.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Fernix::Platform {

namespace {

struct PendingDestroy {
    Ref<Object> object;
    double dueTime;
};

struct LifetimeState {
    std::uint64_t nextInstanceId = 1;
    std::unordered_map<const Object*, std::unique_ptr<Object>> owned;
    std::vector<PendingDestroy> pending;
    double gameTime = 0.0;
    bool tearingDown = false;

    LifetimeState() {
        // Objects go before the other states, which their destructors may still use.
        Context::Current().AtTeardown([this] {
            // Set before anything is freed, so that Teardown calls made by destructors return at
            // once.
            tearingDown = true;
            pending.clear();
            // Moved to a local, so destructors that reach Owns or Release do not touch the map
            // being cleared.
            auto objects = std::move(owned);
            objects.clear();
        });
    }
};

LifetimeState& State() { return Context::Current().State<LifetimeState>(); }

} // namespace

void Object::Describe(TypeBuilder<Object>& t) {
    t.Name("Object");
    t.Field("name", &Object::m_name);
}

Object::Object() : m_instanceId(State().nextInstanceId++), m_anchor(std::make_shared<ObjectAnchor>()) {
    m_anchor->object = this;
}

// Refs share the anchor and may outlive the object; clearing it makes them read null.
Object::~Object() { m_anchor->object = nullptr; }

void Object::Destroy(Object* object, float delaySeconds) {
    // A delayed request does not mark the object, so it can be queued again with a shorter delay.
    if (!object || !object->IsAlive()) return;
    LifetimeState& state = State();
    if (delaySeconds <= 0.0f) object->MarkDestroyRequested();
    // Counts from the game time of the last ProcessPending: 10.0 plus a delay of 2.5 is due at
    // 12.5.
    state.pending.push_back({Ref<Object>(object), state.gameTime + std::max(0.0f, delaySeconds)});
}

void Object::DestroyImmediate(Object* object) {
    if (object) ObjectLifetime::Teardown(object);
}

void ObjectLifetime::AdoptObject(std::unique_ptr<Object> object) {
    const Object* key = object.get();
    State().owned.emplace(key, std::move(object));
}

std::unique_ptr<Object> ObjectLifetime::Release(Object* object) {
    auto& owned = State().owned;
    const auto it = owned.find(object);
    if (it == owned.end()) return nullptr;
    auto result = std::move(it->second);
    owned.erase(it);
    return result;
}

void ObjectLifetime::Teardown(Object* object) {
    LifetimeState& state = State();
    if (state.tearingDown) return;
    object->MarkDestroyRequested();
    // A component is deleted by its own teardown; a free-standing object is released here.
    Ref<Object> keep(object);
    object->DestroyNow();
    // Erasing an object the engine does not own changes nothing.
    if (keep) state.owned.erase(object);
}

void ObjectLifetime::ProcessPending(double gameTime) {
    LifetimeState& state = State();
    state.gameTime = gameTime;
    // Destruction may schedule more destruction: take the due entries out first.
    std::vector<Ref<Object>> due;
    std::erase_if(state.pending, [&](const PendingDestroy& entry) {
        if (entry.dueTime > gameTime) return false;
        due.push_back(entry.object);
        return true;
    });
    // An entry queued during this loop waits for the next call, even with no delay. An object
    // listed twice is torn down once if the first teardown deletes it.
    for (const Ref<Object>& object : due)
        if (object) Teardown(object.Get());
}

} // namespace Fernix::Platform
