#pragma once
// Base of every engine object: a name, an identity, and a lifetime that references observe.
// Once an object is destroyed, every Ref to it reads as none.

#include "platform/reflection/Reflected.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Fernix::Platform {

class Object;

// Shared between an object and the references to it; cleared when the object dies.
struct ObjectAnchor {
    Object* object = nullptr;
};

class Object : public Reflected {
    FERNIX_REFLECTED(Object)
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::uint64_t InstanceId() const { return m_instanceId; }
    // False once Destroy has been asked for (the object itself goes at the end of the frame).
    bool IsAlive() const { return !m_destroyRequested; }
    const std::shared_ptr<ObjectAnchor>& Anchor() const { return m_anchor; }

    // Destroys at the end of the frame, or once `delaySeconds` of game time have passed.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps a scene object (or the scene object of a component) across scene loads.
    static void DontDestroyOnLoad(Object* object);

    static void Describe(TypeBuilder<Object>& t);

protected:
    // Tears the object down; the owner releases it afterwards.
    virtual void DestroyNow() = 0;
    void MarkDestroyRequested() { m_destroyRequested = true; }
    friend class ObjectLifetime;

private:
    std::string m_name;
    std::uint64_t m_instanceId;
    bool m_destroyRequested = false;
    std::shared_ptr<ObjectAnchor> m_anchor;
};

// The engine's lifetime bookkeeping: owns free-standing objects (scene objects and assets),
// and runs pending destruction at the end of each frame.
class ObjectLifetime {
public:
    // Hands a free-standing object to the engine; returns it.
    template <class T> static T* Adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        AdoptObject(std::unique_ptr<Object>(std::move(object)));
        return raw;
    }
    static void AdoptObject(std::unique_ptr<Object> object);
    // Takes a free-standing object back from the engine without destroying it.
    static std::unique_ptr<Object> Release(Object* object);

    // Runs the destructions that are due (called by the player loop at the end of a frame).
    static void ProcessPending(double gameTime);
    static void Teardown(Object* object);
};

} // namespace Fernix::Platform
