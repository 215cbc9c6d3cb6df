/*
 * Keeps a Bullet world in step with the scene and answers ray queries from it. Colliders and rigid
 * bodies are held as records; Sync turns each record into Bullet objects, either a static object
 * for a collider standing alone or one dynamic body built from the colliders it owns. A step
 * syncs, pushes velocities, forces and settings into Bullet, simulates once and writes poses and
 * velocities back. A ray query also syncs first, so it sees scene edits made since the last step.
 * Bullet holds raw pointers to the shapes and records here, so objects must leave the world before
 * what they point to is destroyed.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// A place in the scene with its scale kept apart, because btTransform carries only rotation and
// position; scale is baked into the shapes instead.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;
};

// Compares squared lengths, so 1e-12 means the points lie less than 1e-6 apart.
bool Near(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-12f;
}
// The absolute value is needed because q and -q are the same rotation, and their dot product is
// -1.
bool Near(Quaternion a, Quaternion b) {
    return std::abs(Quaternion::Dot(a, b)) > 1.0f - 1e-7f;
}
bool Near(const Pose& a, const Pose& b) {
    return Near(a.position, b.position) && Near(a.rotation, b.rotation) && Near(a.scale, b.scale);
}
// Bitwise-close is not enough here: the Exactly tests detect that someone else has written a value
// since this world last did, and a tolerance would swallow very small edits.
bool Exactly(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Exactly(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

Pose WorldPose(const Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

// Where a shape sits: the pose, then the collider's centre scaled with it.
btTransform Placement(const Pose& pose, Vector3 center) {
    // The centre is scaled, then rotated, then added to the position. With no rotation, a centre
    // of (0, 1, 0) at scale (1, 2, 1) puts the shape 2 above the pose's position.
    const Vector3 offset = pose.rotation * Vector3::Scale(center, pose.scale);
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position + offset));
}

// Mirroring gives negative scales, while box extents and radii must be positive.
Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// A Bullet shape built from a collider's shape at a scale; remembers what it was built from.
struct BuiltShape {
    // The source and scale are the key for reuse; triangles is filled for meshes only. It is
    // declared before shape so that the shape, which points into it, is destroyed first.
    ColliderShape source;
    Vector3 scale;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;

    // A record whose build gave no shape never matches, whatever its source, so the caller tries
    // to build it again.
    bool Matches(const ColliderShape& wanted, Vector3 wantedScale) const {
        return shape && source == wanted && Near(scale, wantedScale);
    }
};

std::unique_ptr<btCollisionShape> BuildBox(const ColliderShape& source, Vector3 scale) {
    // Bullet takes half extents: a size of (2, 1, 1) at scale (1, -3, 1) gives (1, 1.5, 0.5). Flat
    // boxes are kept at least 1e-4 thick on each half axis.
    const Vector3 half = Abs(Vector3::Scale(source.size, scale)) * 0.5f;
    const float smallest = std::max(1e-4f, std::min({half.x, half.y, half.z}));
    auto box = std::make_unique<btBoxShape>(ToBullet(Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f))));
    // A margin larger than the box would round it off.
    box->setMargin(std::min(box->getMargin(), 0.2f * smallest));
    return box;
}

std::unique_ptr<btCollisionShape> BuildSphere(const ColliderShape& source, Vector3 scale) {
    // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    const Vector3 s = Abs(scale);
    return std::make_unique<btSphereShape>(std::max(1e-4f, source.radius * std::max({s.x, s.y, s.z})));
}

// Leaves built.shape null when there is no mesh, no triangles or the mesh fails validation;
// SyncStandalone takes a null shape to mean that nothing goes into the world.
void BuildMesh(BuiltShape& built, const ColliderShape& source, Vector3 scale) {
    const Mesh* mesh = source.mesh;
    if (!mesh || mesh->Triangles().empty()) return;
    try {
        // Checked before the loop below, which uses the mesh's indices to read vertices without
        // any range test of its own.
        mesh->Validate();
    } catch (const std::invalid_argument& error) {
        Log::Error(std::string("Mesh collider over '") + mesh->Name() + "' left out: " + error.what());
        return;
    }
    // 32-bit indices and three-component vertices. The scaled vertices are copied in, so a change
    // of scale needs a new shape.
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Triangles();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles->addTriangle(ToBullet(Vector3::Scale(vertices[indices[i]], scale)),
                               ToBullet(Vector3::Scale(vertices[indices[i + 1]], scale)),
                               ToBullet(Vector3::Scale(vertices[indices[i + 2]], scale)), false);
    // The Bullet shape keeps a pointer to the triangle data instead of copying it, so both are
    // stored together in built.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    built.triangles = std::move(triangles);
}

void Build(BuiltShape& built, const ColliderShape& source, Vector3 scale) {
    // Clears the old shape but records the new source and scale first, so the result can be
    // compared by Matches later. No Bullet object may still be using the old shape at this point.
    built = BuiltShape{source, scale, nullptr, nullptr};
    switch (source.kind) {
    case ColliderShape::Kind::Box:
        built.shape = BuildBox(source, scale);
        break;
    case ColliderShape::Kind::Sphere:
        built.shape = BuildSphere(source, scale);
        break;
    case ColliderShape::Kind::Mesh:
        BuildMesh(built, source, scale);
        break;
    }
}

// Stored as a Bullet object's user index, to tell which record type its user pointer refers to.
enum class OwnerKind { Collider, Body };

} // namespace

struct PhysicsWorld::Impl {
    struct BodyRecord;

    // Held by unique_ptr, so its address stays fixed while the list grows; Bullet user pointers
    // and body part lists rely on that. A collider is either standalone, with object set, or part
    // of a body, with body set.
    struct ColliderRecord {
        Collider* collider = nullptr;
        BuiltShape built;
        std::unique_ptr<btCollisionObject> object; // standalone, when it has a shape
        Pose pose;                                 // standalone: the pose last applied
        BodyRecord* body = nullptr;                // part of this body's shape
    };

    // The written values are what this world last read or wrote for the rigid body. A difference
    // from them means that other code has changed the body since. A kinematic rigid body keeps its
    // record but has no Bullet body.
    struct BodyRecord {
        Rigidbody* rigidbody = nullptr;
        std::unique_ptr<btCompoundShape> compound; // several parts, or one off the body's origin
        std::unique_ptr<btEmptyShape> empty;       // no parts
        btCollisionShape* shape = nullptr;         // what the body uses: one part's own shape is convex,
                                                   // which Bullet needs for continuous detection
        std::unique_ptr<btRigidBody> body;
        std::vector<ColliderRecord*> parts; // in compound child order
        std::vector<Pose> partPoses;        // relative to the body, with each part's own scale
        Vector3 writtenPosition;
        Quaternion writtenRotation;
        Vector3 writtenVelocity;
        Vector3 writtenAngularVelocity;
        float builtMass = 0.0f;
    };

    Impl() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {}

    // The records are destroyed before the world, since they are declared after it, so their
    // objects have to be taken out here while they still exist.
    ~Impl() {
        for (auto& body : bodies)
            if (body->body) world.removeRigidBody(body->body.get());
        for (auto& record : colliders)
            if (record->object) world.removeCollisionObject(record->object.get());
    }

    ColliderRecord* Find(const Collider& collider) {
        for (auto& record : colliders)
            if (record->collider == &collider) return record.get();
        return nullptr;
    }
    BodyRecord* Find(const Rigidbody& rigidbody) {
        for (auto& body : bodies)
            if (body->rigidbody == &rigidbody) return body.get();
        return nullptr;
    }

    // The dynamic body whose shape a collider belongs to, if any: the nearest body at or above it.
    BodyRecord* OwnerOf(const Collider& collider) {
        // Triggers and meshes never become part of a body, so they stand alone even beneath one.
        // With no bodies at all the walk up the hierarchy is skipped.
        if (bodies.empty() || collider.IsTrigger() || collider.Shape().kind == ColliderShape::Kind::Mesh)
            return nullptr;
        BodyRecord* nearest = nullptr;
        for (const Transform* t = &collider.GetTransform(); t && !nearest; t = t->Parent())
            for (auto& body : bodies)
                if (&body->rigidbody->GetTransform() == t) nearest = body.get();
        // The search stops at the nearest body even when that one is kinematic: a box under a
        // kinematic body that sits under a dynamic one stands alone and does not join the upper
        // body.
        return nearest && !nearest->rigidbody->IsKinematic() ? nearest : nullptr;
    }

    // Harmless on a record without an object, where it just drops the built shape. The world lets
    // go of the object before it is destroyed, and the object goes before its shape.
    void RemoveStandalone(ColliderRecord& record) {
        if (record.object) world.removeCollisionObject(record.object.get());
        record.object.reset();
        record.built = BuiltShape{};
    }

    // Takes down the Bullet side but keeps the record, so the next Sync can build it again. The
    // body goes first, then the compound, then the part shapes they point to. The parts must still
    // be live records, which is why removing a collider calls this before erasing it.
    void RemoveBody(BodyRecord& body) {
        if (body.body) world.removeRigidBody(body.body.get());
        body.body.reset();
        body.compound.reset();
        body.empty.reset();
        body.shape = nullptr;
        for (ColliderRecord* part : body.parts) {
            part->body = nullptr;
            part->built = BuiltShape{};
        }
        body.parts.clear();
        body.partPoses.clear();
    }

    void SyncStandalone(ColliderRecord& record) {
        const Pose pose = WorldPose(record.collider->GetTransform());
        const ColliderShape shape = record.collider->Shape();
        // A new shape or scale means a new object; otherwise the existing one is only moved and
        // reflagged. A match implies a built shape, and for a standalone record that means an
        // object exists too.
        if (!record.built.Matches(shape, pose.scale)) {
            RemoveStandalone(record);
            Build(record.built, shape, pose.scale);
            if (!record.built.shape) return;
            record.object = std::make_unique<btCollisionObject>();
            record.object->setCollisionShape(record.built.shape.get());
            record.object->setUserPointer(&record);
            record.object->setUserIndex(static_cast<int>(OwnerKind::Collider));
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (record.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            record.object->setCollisionFlags(flags);
            record.object->setWorldTransform(Placement(pose, shape.center));
            record.pose = pose;
            // Static objects are filtered against each other, so standalone colliders never pair
            // up among themselves, only with bodies.
            world.addCollisionObject(record.object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            return;
        }
        // Trigger state is refreshed on each sync, since it can change without the shape changing.
        int flags = record.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (record.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        record.object->setCollisionFlags(flags);
        // Compared with the pose last applied, not the pose last seen, so a run of tiny moves
        // still takes effect once it adds up to more than the tolerance.
        if (Near(pose, record.pose)) return;
        record.object->setWorldTransform(Placement(pose, shape.center));
        record.pose = pose;
        // Bullet's broadphase finds objects by their bounding boxes, so a moved object needs its
        // box refreshed.
        world.updateSingleAabb(record.object.get());
    }

    // A part's pose in its body's frame (unscaled by the body), with the part's own lossy scale.
    static Pose PartPose(const Transform& body, const Transform& part) {
        // The body's scale is left out of the offset: with an unrotated body at (10, 0, 0), a part
        // at (12, 1, 0) gets (2, 1, 0) whatever the body's scale. The part's lossy scale already
        // includes it for the shape.
        const Quaternion inverse = Quaternion::Inverse(body.Rotation());
        return {inverse * (part.Position() - body.Position()), inverse * part.Rotation(), part.LossyScale()};
    }

    bool PartsChanged(const BodyRecord& body, const std::vector<ColliderRecord*>& parts) {
        // Both lists follow the order in which colliders joined, so the comparison also catches
        // added, removed and swapped parts. Past this test the lists and partPoses have equal
        // length.
        if (parts != body.parts) return true;
        const Transform& bodyTransform = body.rigidbody->GetTransform();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Pose pose = PartPose(bodyTransform, parts[i]->collider->GetTransform());
            if (!parts[i]->built.Matches(parts[i]->collider->Shape(), pose.scale) ||
                !Near(pose, body.partPoses[i]))
                return true;
        }
        return false;
    }

    // Rebuilds from nothing. Velocity is not lost, because it lives in the Rigidbody and
    // PushInputs hands it over before each step.
    void BuildBody(BodyRecord& body, const std::vector<ColliderRecord*>& parts) {
        RemoveBody(body);
        Rigidbody& rigidbody = *body.rigidbody;
        const Transform& transform = rigidbody.GetTransform();
        std::vector<btTransform> placements;
        for (ColliderRecord* part : parts) {
            // A part that stood alone until now must leave the world, or it would exist there
            // twice and collide with its own body.
            RemoveStandalone(*part);
            const Pose pose = PartPose(transform, part->collider->GetTransform());
            const ColliderShape shape = part->collider->Shape();
            Build(part->built, shape, pose.scale);
            part->body = &body;
            body.parts.push_back(part);
            body.partPoses.push_back(pose);
            placements.push_back(Placement(pose, shape.center));
        }
        if (parts.empty()) {
            body.empty = std::make_unique<btEmptyShape>();
            body.shape = body.empty.get();
        } else if (parts.size() == 1 && placements[0] == btTransform::getIdentity()) {
            body.shape = parts[0]->built.shape.get();
        } else {
            body.compound = std::make_unique<btCompoundShape>();
            for (std::size_t i = 0; i < parts.size(); ++i)
                body.compound->addChildShape(placements[i], parts[i]->built.shape.get());
            body.shape = body.compound.get();
        }
        // Inertia reads body.parts and body.shape, so both have to be set by now.
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody.m_mass, nullptr, body.shape, Inertia(body));
        body.body = std::make_unique<btRigidBody>(info);
        body.body->setUserPointer(&body);
        body.body->setUserIndex(static_cast<int>(OwnerKind::Body));
        // A body without colliders still falls and takes forces, but pushes nothing.
        if (parts.empty()) body.body->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        Teleport(body);
        body.builtMass = rigidbody.m_mass;
        rigidbody.m_inertiaTensor = FromBullet(info.m_localInertia);
        // Added last, once shape, flags and pose are set, so the world files it under the right
        // bounds from the start.
        world.addRigidBody(body.body.get());
    }

    btVector3 Inertia(const BodyRecord& body) const {
        const float mass = body.rigidbody->m_mass;
        // An empty shape has no inertia of its own, so the mass stands in on each axis: mass 2
        // gives (2, 2, 2), and torques still turn the body at a finite rate.
        if (body.parts.empty()) return btVector3(mass, mass, mass);
        btVector3 inertia(0, 0, 0);
        body.shape->calculateLocalInertia(mass, inertia);
        return inertia;
    }

    // Places the Bullet body where the transform is, leaving its velocity alone. Recording the
    // pose makes the next SyncBody see no change.
    void Teleport(BodyRecord& body) {
        const Transform& transform = body.rigidbody->GetTransform();
        body.writtenPosition = transform.Position();
        body.writtenRotation = transform.Rotation();
        const btTransform placement(ToBullet(body.writtenRotation), ToBullet(body.writtenPosition));
        body.body->setWorldTransform(placement);
        // The interpolation transform is set as well, so no trace of the old place is left for the
        // next motion prediction.
        body.body->setInterpolationWorldTransform(placement);
        // A sleeping body would otherwise hang where it was put, even with nothing under it.
        body.body->activate(true);
    }

    // Works out afresh which colliders belong to which body, so reparenting and changes of trigger
    // or kinematic state need no notice from elsewhere. When nothing changed it just compares and
    // builds nothing.
    void Sync() {
        std::vector<std::vector<ColliderRecord*>> wanted(bodies.size());
        std::vector<ColliderRecord*> standalone;
        for (auto& record : colliders) {
            BodyRecord* owner = OwnerOf(*record->collider);
            if (!owner) {
                standalone.push_back(record.get());
                continue;
            }
            const auto index = std::find_if(bodies.begin(), bodies.end(),
                                            [&](const auto& body) { return body.get() == owner; }) -
                               bodies.begin();
            wanted[static_cast<std::size_t>(index)].push_back(record.get());
        }
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            BodyRecord& body = *bodies[i];
            // Dropping the body also clears its parts' shapes. OwnerOf already lists those
            // colliders as standalone, so they return as static objects in the same pass.
            if (body.rigidbody->IsKinematic()) {
                RemoveBody(body);
                continue;
            }
            if (!body.body || PartsChanged(body, wanted[i])) BuildBody(body, wanted[i]);
            SyncBody(body);
        }
        // Standalone colliders come after the bodies: one that has just left a body has had its
        // shape cleared by then, so SyncStandalone finds no match and gives it an object of its
        // own.
        for (ColliderRecord* record : standalone)
            SyncStandalone(*record);
    }

    void SyncBody(BodyRecord& body) {
        Rigidbody& rigidbody = *body.rigidbody;
        const Transform& transform = rigidbody.GetTransform();
        // True after other code has moved the object, including through a parent. The body's own
        // motion does not trigger it, because WriteBack records the pose it wrote.
        if (!Exactly(transform.Position(), body.writtenPosition) ||
            !Exactly(transform.Rotation(), body.writtenRotation))
            Teleport(body);
        if (rigidbody.m_mass != body.builtMass) {
            const btVector3 inertia = Inertia(body);
            body.body->setMassProps(rigidbody.m_mass, inertia);
            // setMassProps changes only the local inertia; this brings the world-space tensor in
            // line with it.
            body.body->updateInertiaTensor();
            rigidbody.m_inertiaTensor = FromBullet(inertia);
            body.builtMass = rigidbody.m_mass;
        }
    }

    // The Rigidbody fields are the authority: each step overwrites Bullet's settings and
    // velocities with them. Needs seconds above zero, which Step checks.
    void PushInputs(BodyRecord& body, float seconds, Vector3 gravity) {
        Rigidbody& rigidbody = *body.rigidbody;
        btRigidBody& bullet = *body.body;
        if (rigidbody.m_useGravity) {
            // Without the flag, the world's own setGravity in Step would give gravity back to
            // bodies that opted out of it.
            bullet.setFlags(bullet.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            bullet.setGravity(ToBullet(gravity));
        } else {
            bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            bullet.setGravity(btVector3(0, 0, 0));
        }
        bullet.setDamping(Damping(rigidbody.m_drag, seconds), Damping(rigidbody.m_angularDrag, seconds));
        const RigidbodyConstraints constraints = rigidbody.m_constraints;
        // A factor of 0 freezes the axis. The factors are set before the forces because Bullet
        // multiplies a force by the factor at the moment it is applied.
        bullet.setLinearFactor(
            btVector3(HasConstraint(constraints, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                      HasConstraint(constraints, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                      HasConstraint(constraints, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
        bullet.setAngularFactor(
            btVector3(HasConstraint(constraints, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                      HasConstraint(constraints, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                      HasConstraint(constraints, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
        SetContinuous(body);
        // Only a change from outside wakes the body. Velocities equal to those last written back
        // leave it asleep, so resting bodies stay cheap.
        const bool touched = !Exactly(rigidbody.m_velocity, body.writtenVelocity) ||
                             !Exactly(rigidbody.m_angularVelocity, body.writtenAngularVelocity) ||
                             rigidbody.m_force.SqrMagnitude() > 0 || rigidbody.m_torque.SqrMagnitude() > 0;
        if (touched) bullet.activate(true);
        bullet.setLinearVelocity(ToBullet(rigidbody.m_velocity));
        bullet.setAngularVelocity(ToBullet(rigidbody.m_angularVelocity));
        bullet.applyCentralForce(ToBullet(rigidbody.m_force));
        bullet.applyTorque(ToBullet(rigidbody.m_torque));
        // Accumulated force and torque act for one step and then start again from zero.
        rigidbody.m_force = Vector3::zero;
        rigidbody.m_torque = Vector3::zero;
    }

    // Bullet scales velocity by (1 - damping)^dt; drag scales it by 1 / (1 + drag dt) a step.
    static float Damping(float drag, float seconds) {
        // Solves (1 - damping)^dt = 1 / (1 + drag dt) for damping. With drag 1 and a step of 0.02,
        // keep is 1 / 1.02 = 0.980, its 50th power is about 0.372, and damping comes to about
        // 0.628. Zero drag gives zero damping.
        const float keep = 1.0f / (1.0f + drag * seconds);
        return std::clamp(1.0f - std::pow(keep, 1.0f / seconds), 0.0f, 1.0f);
    }

    static void SetContinuous(BodyRecord& body) {
        if (body.rigidbody->m_collisionDetectionMode == CollisionDetectionMode::Discrete ||
            body.parts.empty()) {
            // A threshold of zero switches Bullet's continuous detection off.
            body.body->setCcdMotionThreshold(0);
            return;
        }
        btVector3 min, max;
        body.shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        // Continuous detection starts when a body travels farther in a step than its smallest half
        // extent. For a unit cube that is 0.5, with a swept sphere of radius 0.45 that fits inside
        // the shape. The floor keeps a thin shape's threshold above zero, which would mean off.
        const float smallest = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
        body.body->setCcdMotionThreshold(smallest);
        body.body->setCcdSweptSphereRadius(smallest * 0.9f);
    }

    void WriteBack(BodyRecord& body) {
        Rigidbody& rigidbody = *body.rigidbody;
        const btTransform& placement = body.body->getWorldTransform();
        Transform& transform = rigidbody.GetTransform();
        transform.SetPositionAndRotation(FromBullet(placement.getOrigin()),
                                         FromBullet(placement.getRotation()).Normalized());
        // Read back from the transform, not taken from Bullet: going through parent transforms can
        // round the values, and SyncBody's exact comparison would then take the difference for an
        // outside move.
        body.writtenPosition = transform.Position();
        body.writtenRotation = transform.Rotation();
        rigidbody.m_velocity = body.writtenVelocity = FromBullet(body.body->getLinearVelocity());
        rigidbody.m_angularVelocity = body.writtenAngularVelocity =
            FromBullet(body.body->getAngularVelocity());
    }

    // A ray no longer than needed to leave every collider, so that the hit fraction stays precise.
    float RayLength(const Ray& ray, float maxDistance) {
        // Gathers one box around all objects. The first object seeds it, so the world origin is
        // not drawn in by accident.
        btVector3 worldMin(0, 0, 0), worldMax(0, 0, 0);
        for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
            const btCollisionObject* object = world.getCollisionObjectArray()[i];
            btVector3 min, max;
            object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
            if (i == 0) worldMin = min, worldMax = max;
            worldMin.setMin(min);
            worldMax.setMax(max);
        }
        // An empty world gives length zero, on which Cast returns no hits.
        if (world.getNumCollisionObjects() == 0) return 0.0f;
        const btVector3 center = (worldMin + worldMax) * 0.5f;
        // Distance to the box's centre, plus half its diagonal, plus 1 to spare. For objects
        // filling -1 to 1 on each axis and a ray starting 10 from the centre, that is 10 + 1.73 +
        // 1 = 12.73, even when the distance asked for is infinite.
        const float reach =
            (ToBullet(ray.origin) - center).length() + (worldMax - worldMin).length() * 0.5f + 1.0f;
        return std::min(maxDistance, reach);
    }

    Collider* ColliderOf(const btCollisionObject& object,
                         const btCollisionWorld::LocalShapeInfo* info) const {
        // The user index has to be checked before the cast, since the pointer may lead to either
        // record type.
        if (object.getUserIndex() == static_cast<int>(OwnerKind::Collider))
            return static_cast<const ColliderRecord*>(object.getUserPointer())->collider;
        const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
        // A compound's hit names its child in the triangle index.
        const int part = !body->compound ? 0 : info ? info->m_triangleIndex : -1;
        // Also covers a body without parts, where index 0 is already out of range. The caller
        // ignores a null result.
        if (part < 0 || part >= static_cast<int>(body->parts.size())) return nullptr;
        return body->parts[static_cast<std::size_t>(part)]->collider;
    }

    // Position in the joining list, used to break ties between hits at equal distance; -1 for a
    // collider that is not in the world.
    int JoinOrder(const Collider* collider) const {
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i]->collider == collider) return static_cast<int>(i);
        return -1;
    }

    struct CollectHits;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the four objects it is given, so it is built after them and destroyed before
    // them.
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<ColliderRecord>> colliders; // in joining order
    // Declared after the colliders, so bodies are destroyed before the part shapes they use.
    std::vector<std::unique_ptr<BodyRecord>> bodies;
};

// Collects the nearest hit on each collider that the layer mask lets through; for the nearest
// hit only, it cuts the ray short at each hit.
struct PhysicsWorld::Impl::CollectHits final : btCollisionWorld::RayResultCallback {
    CollectHits(const PhysicsWorld::Impl& impl, btVector3 from, btVector3 to, int layerMask, bool nearestOnly)
        : impl(impl), from(from), to(to), layerMask(layerMask), nearestOnly(nearestOnly) {}

    // Bullet's filter groups play no part in ray queries; layers are tested for each hit in
    // addSingleResult.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    // The returned fraction tells Bullet how much of the ray still matters. Returning it unchanged
    // lets the ray carry on past a hit, whether that hit was skipped or all hits are wanted.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = impl.ColliderOf(*result.m_collisionObject, result.m_localShapeInfo);
        if (!collider) return m_closestHitFraction;
        const int layer = collider->GetGameObject()->Layer();
        // The range test comes first because shifting by a negative number or by more than 31 is
        // undefined. Layer 2 tests bit 4 of the mask.
        if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.point = FromBullet(from.lerp(to, result.m_hitFraction));
        hit.normal = FromBullet(normal).Normalized();
        // The fraction is relative to the shortened ray: 0.25 of a ray 12 long is a distance of 3.
        hit.distance = (to - from).length() * result.m_hitFraction;
        hit.collider = collider;
        // Limited to meshes, because for a part of a compound body the same field holds the
        // child's number.
        if (collider->Shape().kind == ColliderShape::Kind::Mesh && result.m_localShapeInfo)
            hit.triangleIndex = result.m_localShapeInfo->m_triangleIndex;
        m_collisionObject = result.m_collisionObject;
        Keep(hit);
        if (nearestOnly) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    // Keeps one hit for each collider, or a single hit overall when nearestOnly is set. A mesh can
    // report several triangles along one ray, and the nearest of them replaces the others.
    void Keep(const RaycastHit& hit) {
        const auto earlier = [&](const RaycastHit& a, const RaycastHit& b) {
            if (a.distance != b.distance) return a.distance < b.distance;
            return impl.JoinOrder(a.collider) < impl.JoinOrder(b.collider);
        };
        for (RaycastHit& kept : hits)
            if (nearestOnly || kept.collider == hit.collider) {
                if (earlier(hit, kept)) kept = hit;
                return;
            }
        hits.push_back(hit);
    }

    const PhysicsWorld::Impl& impl;
    btVector3 from, to;
    int layerMask;
    bool nearestOnly;
    std::vector<RaycastHit> hits;
};

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {
    m_hook = PlayerLoop::AddHook(LoopPhase::AfterFixedStep, [this] {
        // The setting is read at each fixed step, so switching it takes effect from the next one.
        if (m_autoSimulation) Step(Time::FixedDeltaTime());
    });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Context::Current().State<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Context::HasCurrent() ? Context::Current().FindState<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    // Adding a collider twice changes nothing, which keeps its place in the joining order.
    if (m_impl->Find(collider)) return;
    auto record = std::make_unique<Impl::ColliderRecord>();
    record->collider = &collider;
    Impl::ColliderRecord& added = *record;
    m_impl->colliders.push_back(std::move(record));
    // Shaped at once: a mesh's tree is built while its scene loads, not in the first step of play.
    if (!m_impl->OwnerOf(collider)) m_impl->SyncStandalone(added);
}

void PhysicsWorld::Remove(Collider& collider) {
    Impl::ColliderRecord* record = m_impl->Find(collider);
    if (!record) return;
    // The body's shape may point at this collider's shape and its part list at this record, so the
    // body is taken down before the record goes.
    if (record->body) m_impl->RemoveBody(*record->body); // rebuilt without it on the next sync
    m_impl->RemoveStandalone(*record);
    std::erase_if(m_impl->colliders, [&](const auto& owned) { return owned.get() == record; });
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (m_impl->Find(rigidbody)) return;
    auto body = std::make_unique<Impl::BodyRecord>();
    body->rigidbody = &rigidbody;
    m_impl->bodies.push_back(std::move(body));
    // Built at once, so that its inertia is known to impulses given straight after.
    m_impl->Sync();
}

// The body's colliders stay registered but have no shape in the world until the next sync, which
// places them on their own or in a body further up.
void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    Impl::BodyRecord* body = m_impl->Find(rigidbody);
    if (!body) return;
    m_impl->RemoveBody(*body);
    std::erase_if(m_impl->bodies, [&](const auto& owned) { return owned.get() == body; });
}

void PhysicsWorld::Step(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) throw std::invalid_argument("A physics step must last longer than zero seconds");
    m_impl->Sync();
    // Records without a Bullet body are kinematic and take no part in the exchange before or after
    // the step.
    for (auto& body : m_impl->bodies)
        if (body->body) m_impl->PushInputs(*body, seconds, m_gravity);
    m_impl->world.setGravity(ToBullet(m_gravity));
    // Zero substeps makes Bullet advance once by exactly `seconds`, with no fixed step or leftover
    // time of its own; the caller sets the pace.
    m_impl->world.stepSimulation(seconds, 0);
    for (auto& body : m_impl->bodies)
        if (body->body) m_impl->WriteBack(*body);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return Cast(ray, maxDistance, layerMask, false);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = Cast(ray, maxDistance, layerMask, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, int layerMask,
                                           bool nearestOnly) {
    // The negated tests also turn away NaN, and a zero direction has nowhere to go.
    if (!(maxDistance > 0.0f) || !(ray.direction.SqrMagnitude() > 0.0f)) return {};
    m_impl->Sync();
    // Replaces an infinite distance with a finite end point, which the ray test needs.
    const float length = m_impl->RayLength(ray, maxDistance);
    if (!(length > 0.0f)) return {};
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    Impl::CollectHits collect(*m_impl, from, to, layerMask, nearestOnly);
    m_impl->world.rayTest(from, to, collect);
    std::vector<RaycastHit>& hits = collect.hits;
    // Bullet reports hits in the order it visits objects, so they are sorted by distance here,
    // with ties going to the collider that joined first.
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return m_impl->JoinOrder(a.collider) < m_impl->JoinOrder(b.collider);
    });
    // hits is a reference into the collector, so without the move the vector would be copied.
    return std::move(hits);
}

} // namespace Fernix::Platform
