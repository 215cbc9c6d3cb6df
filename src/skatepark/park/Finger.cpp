/*
 * Draws a trail behind the first touch. When the touch begins, Update creates the trail as a child
 * of this object; while it lasts, the object follows it through the rigid body's transform; when
 * it ends, the trail is let go.
 */
#include "skatepark/park/Finger.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/RequiredReferences.h"
#include "platform/scene/Transform.h"

namespace Skatepark {

using namespace Fernix::Platform;

void Finger::Describe(TypeBuilder<Finger>& t) {
    t.Name("Finger").Base<Behaviour>();
    t.Field("fingerTrailPrefab", &Finger::fingerTrailPrefab);
}

void Finger::Awake() {
    rb = GetComponent<Rigidbody2D>();
    RequireReferences(*this, {{"Rigidbody2D", rb}});
}

void Finger::Update() {
    if (Input::TouchCount() > 0) {
        const TouchPhase phase = Input::GetTouch(0).phase;
        if (phase == TouchPhase::Began)
            StartFinger();
        else if (phase == TouchPhase::Ended)
            StopFinger();
    }
    // Comes after the phase check, so the frame that begins a touch already moves the object and
    // the frame that ends it does not.
    if (isUsingFinger) UpdateFinger();
}

void Finger::StartFinger() {
    isUsingFinger = true;
    if (fingerTrailPrefab) currentFingerTrail = GameObject::Instantiate(*fingerTrailPrefab, &GetTransform());
}

void Finger::StopFinger() {
    isUsingFinger = false;
    if (!currentFingerTrail) return;
    // Once detached, the trail stays where it was drawn instead of following the next touch, until
    // it is destroyed after kTrailLifetime.
    currentFingerTrail->GetTransform().SetParent(nullptr);
    Object::Destroy(currentFingerTrail.Get(), kTrailLifetime);
    currentFingerTrail = nullptr;
}

// The finger's point on the camera's near plane, when something in the scene lies under it.
void Finger::UpdateFinger() {
    Camera* camera = Camera::Main();
    if (Input::TouchCount() == 0 || !camera) return;
    const Vector2 position = Input::GetTouch(0).position;
    const Ray ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
    if (Physics::Raycast(ray.origin, ray.direction)) rb->GetTransform().SetPosition(ray.origin);
}

} // namespace Skatepark
