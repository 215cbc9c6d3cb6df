/*
 * Turns a parent while one of its children stays still in the world. Update rotates the parent,
 * which carries this object along, and then writes back the pose saved by RememberPose. Any
 * deliberate move must therefore be followed by RememberPose, as in Reset, or the next Update
 * undoes it.
 */
#include "ui/decoration/UIUnlockableRotator.h"

#include "platform/input/Screen.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>

using namespace Fernix;

namespace {
constexpr float kDegreesPerSecond = 24.0f;
constexpr int kReferenceWidth = 1080;
} // namespace

void UIUnlockableRotator::Describe(Platform::TypeBuilder<UIUnlockableRotator>& t) {
    t.Name("UIUnlockableRotator").Base<Behaviour>();
}

void UIUnlockableRotator::RememberPose() {
    worldPosition = GetTransform().Position();
    worldRotation = GetTransform().Rotation();
}

void UIUnlockableRotator::Start() {
    RememberPose();
}

void UIUnlockableRotator::Update() {
    if (Platform::Transform* parent = GetTransform().Parent())
        parent->SetEulerAngles(
            parent->EulerAngles() +
            Platform::Vector3{0.0f, kDegreesPerSecond * Platform::Time::DeltaTime(), 0.0f});
    GetTransform().SetPositionAndRotation(worldPosition, worldRotation);
}

void UIUnlockableRotator::Reset() {
    SetEnabled(false);
    Platform::Transform& self = GetTransform();
    Platform::Transform* parent = self.Parent();
    if (parent) {
        parent->SetLocalEulerAngles({90.0f, 90.0f, 90.0f});
        self.SetLocalRotation(Platform::Quaternion::identity);
        self.SetPosition(parent->Position());
    }
    // Whole widths only: 1920 pixels give 1, and -3 is clamped to -4; 2160 give 2 and -6; anything
    // under 1080 gives 0 and again -4.
    const int widths = Platform::Screen::Width() / kReferenceWidth;
    Platform::Vector3 local = self.LocalPosition();
    local.z = static_cast<float>(std::clamp(-3 * widths, -99, -4));
    self.SetLocalPosition(local);
    // Aims only once the distance is set, and expects the model, not this object, to be the
    // parent's first child.
    if (parent && parent->ChildCount() > 0) self.LookAt(*parent->GetChild(0));
    RememberPose();
    // Enables the component whatever its state was before, so Reset also starts the turntable.
    SetEnabled(true);
}
