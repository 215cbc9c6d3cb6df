/*
 * Stacks several dialog contents vertically so that the dialog can handle them as one. New builds
 * the wrapper with its own template object and fade; InstantiateWidget clones the template, puts a
 * copy of each content into it and then sets the stack's height. The wrapper owns the template,
 * the fade and the copies, and Destroy gives them all up.
 */
#include "ui/gameover/UIModalGameOverWidgetContent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/transitions/UITransitionFade.h"

#include <utility>

using namespace Fernix;
using Platform::Ref;

namespace {

constexpr const char* kName = "UIModalGameOverWidgetContent";
constexpr float kFadeSeconds = 0.7f;
constexpr float kSpacing = 10.0f;

Platform::GameObject* MakeTemplate() {
    Platform::GameObject* object =
        Platform::GameObject::CreateDetached(kName, Platform::TypeOf<Platform::RectTransform>());
    object->AddComponent<Platform::VerticalLayoutGroup>();
    object->AddComponent<Platform::ContentSizeFitter>();
    object->MakeFreeStanding();
    return object;
}

} // namespace

void UIModalGameOverWidgetContent::Describe(Platform::TypeBuilder<UIModalGameOverWidgetContent>& t) {
    t.Name(kName).Base<UIModalContent>();
    t.Field("widgetsToWrap", &UIModalGameOverWidgetContent::widgetsToWrap);
}

UIModalGameOverWidgetContent*
UIModalGameOverWidgetContent::New(std::vector<Ref<UI::UIModalContent>> widgetsToWrap,
                                  UI::UIModalWidget* /*parent*/) {
    auto* wrapper = Asset::Create<UIModalGameOverWidgetContent>();
    wrapper->SetName(kName);
    Platform::GameObject* prefab = MakeTemplate();
    wrapper->widgetPrefab = prefab;
    wrapper->serialized_transition = UI::UITransitionFade::New(kFadeSeconds);
    // These point into the template for now; InstantiateWidget redirects them to the clone's
    // components.
    wrapper->verticalLayoutGroup = prefab->GetComponent<Platform::VerticalLayoutGroup>();
    wrapper->contentSizeFitter = prefab->GetComponent<Platform::ContentSizeFitter>();
    wrapper->widgetsToWrap = std::move(widgetsToWrap);
    return wrapper;
}

UI::UIWidget& UIModalGameOverWidgetContent::InstantiateWidget(Platform::Transform* parentTransform) {
    UIWidget::InstantiateWidget(parentTransform);
    if (!instance) return *this;
    verticalLayoutGroup = instance->GetComponent<Platform::VerticalLayoutGroup>();
    contentSizeFitter = instance->GetComponent<Platform::ContentSizeFitter>();
    // The contents keep their own heights, which FitToStack adds up afterwards.
    verticalLayoutGroup->SetChildControlHeight(false);
    verticalLayoutGroup->SetSpacing(kSpacing);
    contentSizeFitter->SetVerticalFit(Platform::ContentSizeFitter::FitMode::PreferredSize);
    auto& area = static_cast<Platform::RectTransform&>(verticalLayoutGroup->GetTransform());
    for (const Ref<UI::UIModalContent>& asset : widgetsToWrap)
        if (asset) Wrap(*asset, area);
    FitToStack(area);
    return *this;
}

// A dialog fills its first content while its clone is inactive, where layout does not run; the
// stack takes its height here, so the dialog measures it right when it shows.
void UIModalGameOverWidgetContent::FitToStack(Platform::RectTransform& area) const {
    // Heights of 120, 80 and 40 give 240 plus two gaps of 10, so 260. Inactive contents, such as a
    // lootbox widget with nothing to show, count for neither height nor gap.
    float height = 0.0f;
    int stacked = 0;
    for (Platform::Transform* child : area.Children()) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(child);
        if (!rect || !child->GetGameObject()->ActiveSelf()) continue;
        height += rect->SizeDelta().y;
        ++stacked;
    }
    // The check matters for an empty stack, which would otherwise get a height of -10.
    if (stacked > 1) height += kSpacing * static_cast<float>(stacked - 1);
    area.SetSizeDelta({area.SizeDelta().x, height});
}

void UIModalGameOverWidgetContent::Wrap(const UI::UIModalContent& asset, Platform::RectTransform& area) {
    // Working on a copy keeps this dialog's clone and state out of the shared asset.
    UI::UIModalContent* copy = Asset::Copy(asset);
    m_copies.emplace_back(copy);
    // Must precede Instantiate: contents use their parent while instantiating, as the timer widget
    // does to add its revive option.
    copy->parent = parent;
    copy->Instantiate(&contentSizeFitter->GetTransform());
    // Keeps the stack in the order of widgetsToWrap.
    if (copy->instance) copy->instance->GetTransform().SetAsLastSibling();
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(area);
    Platform::Canvas::ForceUpdateCanvases();
}

void UIModalGameOverWidgetContent::Destroy() {
    // The copies go first because their clones sit inside the wrapper's own clone.
    DestroyCopies();
    UIModalContent::Destroy();
    // New made the template and the fade for this wrapper alone, so they end with it.
    if (widgetPrefab) Platform::Object::Destroy(widgetPrefab.Get());
    if (serialized_transition) Platform::Object::Destroy(serialized_transition.Get());
}

// A re-instantiated wrapper copies its contents again: the copies of every clone go with it.
void UIModalGameOverWidgetContent::DestroyCopies() {
    // The list is emptied before the loop runs, so a repeated call finds nothing to destroy twice.
    for (const Ref<UI::UIModalContent>& copy : std::exchange(m_copies, {}))
        if (copy) {
            // This ends the copy's clone and its tweens; the copied asset itself is a separate
            // object and goes next.
            copy->Destroy();
            Platform::Object::Destroy(copy.Get());
        }
}
