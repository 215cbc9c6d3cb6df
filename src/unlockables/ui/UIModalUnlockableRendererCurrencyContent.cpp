/*
 * Adds the falling-currency effect to the showcase of the counted-item page, through the hook that
 * the parent class calls for animated showcases. The hook builds a rig far from the scene, with a
 * camera and a copy of the effect for the currency's type, then a UI picture that shows what the
 * camera films. The rig comes first, because the picture needs its camera. Both objects are then
 * tied to the display object, so the page has no clean-up of its own to do.
 */
#include "unlockables/ui/UIModalUnlockableRendererCurrencyContent.h"

#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "unlockables/CurrencyUnlockable.h"
#include "unlockables/ui/PreviewRig.h"

namespace Fernix::Unlockables::UI {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector3;

namespace {

// The range is negative while the 3D model showcases place their rigs at positive coordinates, so
// the two kinds of rig cannot meet in front of one camera.
constexpr int kRigNearest = -10000;
constexpr int kRigFurthest = -1000;
constexpr float kRigTilt = 90.0f;
const Vector3 kCameraPosition{0.0f, -20.0f, -40.0f};
constexpr int kTextureWidth = 800;
constexpr int kTextureHeight = 1200;
constexpr float kCameraReach = 55.0f;
// Added on both sides of the stretched rectangle: the picture is 2 x 80 = 160 units wider and 2 x
// 400 = 800 units taller than the object it lies on.
constexpr float kSideOverhang = 80.0f;
constexpr float kEndOverhang = 400.0f;
constexpr int kLevelsUpToDialog = 2;
// Behind the dialog's content, in front of its background.
constexpr int kRainSiblingIndex = 1;

// The effect's rig: the parent, its camera and the effect, all on the rig layer.
Platform::Camera* MakeRainRig(GameObject& rig, const GameObject* effect) {
    // One random number serves all three axes: a draw of -4000 puts the rig at (-4000, -4000,
    // -4000).
    rig.GetTransform().SetPosition(Vector3::one * static_cast<float>(Platform::Random::Range(kRigNearest, kRigFurthest)));
    rig.GetTransform().SetRotation(Platform::Quaternion::Euler({kRigTilt, 0.0f, 0.0f}));
    GameObject* holder = GameObject::Create("Currency Renderer camera");
    // Attached without keeping the world position, so the camera's offset below is measured in the
    // rig's tilted space and turns with it.
    holder->GetTransform().SetParent(&rig.GetTransform(), false);
    holder->GetTransform().SetLocalPosition(kCameraPosition);
    Platform::Camera& camera = PreviewRig::Film(*holder, kTextureWidth, kTextureHeight, kCameraReach);
    // With no effect assigned the camera is still made, so the caller gets a valid camera and the
    // picture simply has no rain in it.
    if (effect) {
        GameObject* rain = GameObject::Instantiate(*effect, &rig.GetTransform());
        rain->GetTransform().SetLocalPosition(Vector3::zero);
        rain->SetActive(true);
    }
    // Comes after the camera and the effect are attached, so that both are under the rig when the
    // layer is set.
    PreviewRig::PutOnLayer(rig);
    return &camera;
}

// The rain's picture on the dialog the display sits in (display -> content area -> dialog), just
// above its background and overhanging it.
GameObject* MakeRainDisplay(const GameObject& displayObject, const Platform::Camera& camera) {
    Transform* holder = &displayObject.GetTransform();
    // Stops early in a shallower hierarchy: with a single ancestor the picture lands on that one,
    // and with none on the display object itself.
    for (int up = 0; up < kLevelsUpToDialog && holder->Parent(); ++up) holder = holder->Parent();
    GameObject* display = GameObject::Create(UIModalUnlockableRendererCurrencyContent::RainDisplayName,
                                             Platform::TypeOf<RectTransform>());
    display->SetLayer(displayObject.Layer());
    display->GetTransform().SetParent(holder, false);
    PreviewRig::ShowIn(*display, camera);
    auto& rect = static_cast<RectTransform&>(display->GetTransform());
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({-kSideOverhang, -kEndOverhang});
    rect.SetOffsetMax({kSideOverhang, kEndOverhang});
    // The index counts among the holder's children, so it can be set only once the picture is
    // attached; 1 makes it the second child, drawn after the first.
    rect.SetSiblingIndex(kRainSiblingIndex);
    return display;
}

// Each call adds a component of its own, which is how one display can own both the rig and the
// picture.
void DestroyWith(GameObject& owner, GameObject& destroyed) {
    owner.AddComponent<PreviewRigOwner>()->rig = &destroyed;
}

} // namespace

void UIModalUnlockableRendererCurrencyContent::Describe(Platform::TypeBuilder<UIModalUnlockableRendererCurrencyContent>& t) {
    using P = UIModalUnlockableRendererCurrencyContent;
    t.Name("Fernix.Unlockables.UI.UIModalUnlockableRendererCurrencyContent").Base<UIModalUnlockableRendererMultipleContent>();
    t.Field("normalCurrencyPrefab", &P::normalCurrencyPrefab).Field("premiumCurrencyPrefab", &P::premiumCurrencyPrefab);
}

void UIModalUnlockableRendererCurrencyContent::SetupAnimatedRenderer(GameObject& displayObject, Unlockable& unlockable) {
    const auto* currency = dynamic_cast<const CurrencyUnlockable*>(&unlockable);
    // Leaves before anything is created, so an item of another kind costs no rig.
    if (!currency) return;
    GameObject* rig = GameObject::Create("Currency Renderer parent");
    // Two effects cover the types: whatever is not Normal gets the premium one.
    const bool normal = currency->type == Currency::CurrencyType::Normal;
    const Platform::Camera* camera = MakeRainRig(*rig, (normal ? normalCurrencyPrefab : premiumCurrencyPrefab).Get());
    GameObject* rain = MakeRainDisplay(displayObject, *camera);
    DestroyWith(displayObject, *rig);
    DestroyWith(displayObject, *rain);
    rendererParent = rig;
    rainDisplayObject = rain;
}

} // namespace Fernix::Unlockables::UI
