/*
 * Applies a board look, a material plus glow settings, either to the board in play or to a copy
 * made for display. OnActivate reaches the mesh through the SkateboardController and changes it in
 * place, while CreateObjectDisplay finds it by tag and dresses a clone. Both finish with
 * ApplyGlow, so the two stay alike.
 */
#include "skatepark/unlockables/SkateboardUnlockable.h"

#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "skatepark/board/SkateboardController.h"

namespace Skatepark {

using namespace Fernix::Platform;

namespace {

// The tag belongs on the mesh object itself, since the copy's renderer and animator are looked up
// on the tagged object.
constexpr const char* kBoardTag = "Board";

// The board mesh: the first child of the controller's first child.
GameObject* BoardMesh(const SkateboardController& controller) {
    const Transform& board = controller.GetTransform();
    // The order matters: the second test reads child 0, which exists only if the first test found
    // a child.
    if (board.ChildCount() == 0 || board.GetChild(0)->ChildCount() == 0) return nullptr;
    return board.GetChild(0)->GetChild(0)->GetGameObject();
}

} // namespace

void SkateboardUnlockable::Describe(TypeBuilder<SkateboardUnlockable>& t) {
    t.Name("SkateboardUnlockable").Base<Unlockable>();
    t.Field("material", &SkateboardUnlockable::material);
    t.Field("animatedEmission", &SkateboardUnlockable::animatedEmission);
    t.Field("animatorData", &SkateboardUnlockable::animatorData);
}

void SkateboardUnlockable::ApplyGlow(GameObject& mesh) const {
    if (auto* animator = mesh.GetComponent<SkateboardAnimator>()) {
        // Written even when false, so that a plain look switches off the glow left by an animated
        // one.
        animator->shouldAnimate = animatedEmission;
        animator->data = animatorData;
    }
}

// The board may be hidden for the first half second of a game, so hidden boards count.
void SkateboardUnlockable::OnActivate() {
    // Runs with or without a board, as the early return further down skips only the re-skinning.
    Unlockable::OnActivate();
    Log::Info("Activated skateboard with name: " + GetName());
    const auto* controller = GameObject::FindObjectOfType<SkateboardController>(true);
    GameObject* mesh = controller ? BoardMesh(*controller) : nullptr;
    if (!mesh) return;
    if (auto* renderer = mesh->GetComponent<MeshRenderer>()) renderer->SetMaterial(material);
    ApplyGlow(*mesh);
}

// The copy is untagged, so that later searches still find the real board.
GameObject* SkateboardUnlockable::CreateObjectDisplay(Transform* parent) {
    const GameObject* board = GameObject::FindWithTag(kBoardTag);
    if (!board) return Unlockable::CreateObjectDisplay(parent);
    GameObject* display = GameObject::Instantiate(*board);
    display->SetTag("Untagged");
    Transform& transform = display->GetTransform();
    transform.SetParent(parent, true);
    // Scale and rotation are relative to the parent, so they are set after SetParent. The position
    // is a world one, which puts the copy at the world origin wherever the parent is.
    transform.SetLocalScale(Vector3::one * kDisplayScale);
    transform.SetPosition(Vector3());
    if (auto* renderer = display->GetComponent<MeshRenderer>()) renderer->SetMaterial(material);
    transform.SetLocalRotation(Quaternion::identity);
    ApplyGlow(*display);
    return display;
}

void SkateboardUnlockable::ShowcaseUnlockable(Transform& transform) {
    transform.SetLocalScale(Vector3::one * kDisplayScale);
    Unlockable::ShowcaseUnlockable(transform);
}

} // namespace Skatepark
