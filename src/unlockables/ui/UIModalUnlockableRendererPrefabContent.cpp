/*
 * Shows items as live 3D models filmed into textures, both in the page's list and in the showcase.
 * For the list, one far-off parent holds the models and their cameras; each camera starts switched
 * off, and EnableCameras turns on a window of them around the current page. The showcase builds a
 * separate rig for each display and leaves its removal to a component on that display. Destroy
 * takes down the list's parent and forgets the cameras.
 */
#include "unlockables/ui/UIModalUnlockableRendererPrefabContent.h"

#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/internal/LiveHandler.h"
#include "unlockables/Unlockable.h"
#include "unlockables/ui/PreviewRig.h"

#include <algorithm>

namespace Fernix::Unlockables::UI {

using Platform::GameObject;
using Platform::Ref;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector3;

namespace {

constexpr float kDisplayDistance = 10000.0f;
// Distance between neighbouring models along x, so that they stand apart under the shared parent:
// the third sits at local x = 20.
constexpr float kPreviewSpacing = 10.0f;
constexpr int kPreviewTextureSize = 250;
constexpr float kPreviewScale = 1.4f;
const Platform::Vector2 kPreviewSize{250.0f, 250.0f};
const Platform::Vector2 kPreviewPosition{0.0f, 50.0f};
constexpr float kSpinFrom = 1000.0f;
constexpr float kSpinTo = 10.0f;
constexpr float kSpinSeconds = 1.5f;
// Added to each axis of the scale, not multiplied: a display at scale 1 grows to 1.5 in 0.6 s and
// is back at 1 after 0.9 s in all.
constexpr float kPopGrowth = 0.5f;
constexpr float kPopOutSeconds = 0.6f;
constexpr float kPopBackSeconds = 0.3f;
constexpr float kRigLingerSeconds = 3.0f;
constexpr int kShowcaseRigNearest = 1000;
constexpr int kShowcaseRigFurthest = 20000;

// With both anchors on the same point the size delta is the rectangle's real size, independent of
// the parent's.
void Centre(RectTransform& rect, Platform::Vector2 size, Platform::Vector2 position) {
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

} // namespace

void UIModalUnlockableRendererPrefabContent::Describe(Platform::TypeBuilder<UIModalUnlockableRendererPrefabContent>& t) {
    using P = UIModalUnlockableRendererPrefabContent;
    t.Name("Fernix.Unlockables.UI.UIModalUnlockableRendererPrefabContent").Base<UIModalUnlockableRendererContent>();
    t.Field("rotateSpeed", &P::rotateSpeed).Field("pageCameraPreRender", &P::pageCameraPreRender);
}

void UIModalUnlockableRendererPrefabContent::CreateItemList() {
    GameObject* display = GameObject::Create(UnloakcablesDisplayName);
    display->GetTransform().SetPosition(Vector3::one * kDisplayDistance);
    // The parent and the emptied camera list must be ready before the base class builds the list,
    // since CreateItem hangs its models on the one and derives their positions from the length of
    // the other.
    prefabsParent = &display->GetTransform();
    camerasForUnlockables.clear();
    UIModalUnlockableRendererContent::CreateItemList();
    if (Platform::PageScrollView* scroller = Part(horizontalScrollSnap)) {
        scroller->onPageChanged.Add(Fernix::UI::Internal::LiveHandler<&UIModalUnlockableRendererPrefabContent::EnableCameras>(this));
        // The handler reacts to page changes, so the page shown at the start is switched on by
        // hand. Without a scroller the cameras stay off, as CreateItem left them.
        EnableCameras(scroller->StartingPage());
    }
}

void UIModalUnlockableRendererPrefabContent::CreateItem(Unlockable& targetUnlockable, Transform& parent,
                                                       const GameObject& prefab) {
    GameObject* listItem = GameObject::Instantiate(prefab, &parent);
    listItem->SetName(targetUnlockable.GetName());
    listItem->SetActive(true);
    // The slot comes from the number of cameras made so far: with three in the list, the next
    // model stands at x = 30.
    const Vector3 at{kPreviewSpacing * static_cast<float>(camerasForUnlockables.size()), 0.0f, 0.0f};
    GameObject* model = PreviewRig::MakeModel(targetUnlockable, *prefabsParent, at);
    // The picture goes under the list item's first child, so an item without children gets none.
    if (model && listItem->GetTransform().ChildCount() > 0) {
        model->AddComponent<PreviewSpin>()->speed = rotateSpeed;
        Platform::Camera& camera = PreviewRig::MakeCamera(*prefabsParent, model->GetTransform(), kPreviewTextureSize);
        // Off until its page comes near, so that a long list does not render a texture for each
        // item at once.
        camera.GetGameObject()->SetActive(false);
        camerasForUnlockables.emplace_back(&camera);
        GameObject* preview = GameObject::Create("Preview", Platform::TypeOf<RectTransform>());
        preview->SetLayer(listItem->Layer());
        preview->GetTransform().SetParent(listItem->GetTransform().GetChild(0), false);
        PreviewRig::ShowIn(*preview, camera);
        auto& rect = static_cast<RectTransform&>(preview->GetTransform());
        Centre(rect, kPreviewSize, kPreviewPosition);
        rect.SetLocalScale(Vector3::one * kPreviewScale);
    }
    // Runs with or without a preview, so an item that has no model is still recorded.
    Record(targetUnlockable, *listItem);
}

// Switches everything off, then a window of pageCameraPreRender cameras on. With 5, page 7 gives
// first = 7 - 2 = 5 and cameras 5 to 9. An even value leans forward: with 4, first = 7 - 1 = 6 and
// cameras 6 to 9 draw, one before the page and two after it.
void UIModalUnlockableRendererPrefabContent::EnableCameras(int pageNumber) {
    // A camera destroyed along with its object leaves an empty reference in the list, hence the
    // test here and in the loop below.
    for (const Ref<Platform::Camera>& camera : camerasForUnlockables)
        if (camera) camera->GetGameObject()->SetActive(false);
    const int first = pageNumber - (pageCameraPreRender - 1) / 2;
    const int count = static_cast<int>(camerasForUnlockables.size());
    // Both ends are clamped to the list: page 0 gives first = -2 and cameras 0 to 2. The lower
    // clamp also keeps a negative index from reaching the unsigned cast.
    for (int index = std::max(first, 0); index < std::min(first + pageCameraPreRender, count); ++index)
        if (const Ref<Platform::Camera>& camera = camerasForUnlockables[static_cast<std::size_t>(index)])
            camera->GetGameObject()->SetActive(true);
}

// Everything the showcase makes belongs to its display: the rig goes 3 s after it, and the spin and
// pop-in tweens are bound to what they move. Nothing is kept on the page asset, which every
// showcase of the category shares.
void UIModalUnlockableRendererPrefabContent::SetupShowcase(GameObject& displayObject, Unlockable& unlockable,
                                                          bool animate) {
    GameObject* rig = GameObject::Create("Prefab parent");
    // A random spot keeps a new rig apart from one that is still lingering after its display has
    // gone.
    const float d = static_cast<float>(Platform::Random::Range(kShowcaseRigNearest, kShowcaseRigFurthest));
    rig->GetTransform().SetPosition(Vector3::one * d);
    GameObject* model = PreviewRig::MakeModel(unlockable, rig->GetTransform(), Vector3::zero);
    // Attached before the model is checked, so a rig that got no model is removed with the display
    // too.
    auto* owner = displayObject.AddComponent<PreviewRigOwner>();
    owner->rig = rig;
    owner->delay = kRigLingerSeconds;
    if (!model) return;
    Platform::Camera& camera = PreviewRig::MakeCamera(rig->GetTransform(), model->GetTransform(), kPreviewTextureSize);
    Platform::RawImage& image = PreviewRig::ShowIn(displayObject, camera);
    auto& rect = static_cast<RectTransform&>(image.GetTransform());
    const float side = ShowcaseSide();
    Centre(rect, {side, side}, {0.0f, 0.0f});
    unlockable.ShowcaseUnlockable(model->GetTransform());
    auto* spin = model->AddComponent<PreviewSpin>();
    // The steady speed, which a still display keeps from the start. An animated one is raised to
    // 1000 below and eased back to this same value.
    spin->speed = kSpinTo;
    if (!animate) return;
    spin->speed = kSpinFrom;
    // The tween's callbacks hold a reference that turns empty when the component is destroyed, so
    // a late step does nothing instead of touching a dead object.
    const Ref<PreviewSpin> live(spin);
    Platform::Tweens::To([live] { return live ? live->speed : 0.0f; },
                         [live](float speed) {
                             if (live) live->speed = speed;
                         },
                         kSpinTo, kSpinSeconds)
        .SetTarget(spin);
    // Read before it is zeroed, because the pop-in has to end at the size the caller chose: a
    // display at 1.3 grows from 0 to 1.8 and settles at 1.3.
    const Vector3 scale = rect.LocalScale();
    rect.SetLocalScale(Vector3::zero);
    Platform::Tweens::NewSequence()
        .Append(Platform::DOScale(rect, scale + Vector3::one * kPopGrowth, kPopOutSeconds))
        .Append(Platform::DOScale(rect, scale, kPopBackSeconds))
        .SetTarget(&rect);
}

void UIModalUnlockableRendererPrefabContent::Destroy() {
    // The kept reference is tried first; the search by name covers a page that has lost it while
    // the display object still exists.
    if (prefabsParent) Platform::Object::Destroy(prefabsParent->GetGameObject());
    else if (GameObject* display = GameObject::Find(UnloakcablesDisplayName)) Platform::Object::Destroy(display);
    prefabsParent = nullptr;
    camerasForUnlockables.clear();
    UIModalUnlockableRendererContent::Destroy();
}

} // namespace Fernix::Unlockables::UI
