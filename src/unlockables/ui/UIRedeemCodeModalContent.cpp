/*
 * Runs the redeem-code form inside a dialog. Instantiate finds the form's widgets by name, hides
 * the result line and connects the button; a press sends the typed text to the unlockables
 * manager, whose answer comes back through a callback to ShowResult. The button is disabled
 * between the press and the answer. A short delayed call also relabels the dialog's first option.
 */
#include "unlockables/ui/UIRedeemCodeModalContent.h"

#include "localization/LocalizationKey.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/StyledText.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/UnlockablesManager.h"

namespace Fernix::UI {

using Platform::Ref;

namespace {

constexpr float kRelabelDelay = 0.2f;

std::string Localized(const char* key) {
    return Localization::LocalizationKey(key).ToString();
}

} // namespace

void UIRedeemCodeModalContent::Describe(Platform::TypeBuilder<UIRedeemCodeModalContent>& t) {
    t.Name("Fernix.UI.UIRedeemCodeModalContent").Base<UIModalContent>();
}

UIRedeemCodeModalContent& UIRedeemCodeModalContent::Instantiate(Platform::Transform* parentTransform) {
    UIModalContent::Instantiate(parentTransform);
    auto* indexer = instance ? instance->GetComponent<UIIndexer>() : nullptr;
    // Without a built instance or its index there are no widgets to reach, so the content is
    // returned with nothing connected and no relabelling scheduled.
    if (!indexer) return *this;
    indexer->ForceIndex();
    if (auto* button = indexer->Find<Platform::Button>("button")) {
        if (auto* label = button->GetGameObject()->GetComponentInChildren<Platform::StyledText>())
            label->SetText(Localized("settings_redeemcode"));
        button->onClick.Add(Internal::LiveHandler<&UIRedeemCodeModalContent::Redeem>(this));
    }
    if (auto* error = indexer->Find<Platform::StyledText>("error_text")) error->GetGameObject()->SetActive(false);
    // The content may be destroyed before the delay runs out, so the call holds a reference it can
    // test rather than a bare pointer.
    const Ref<UIRedeemCodeModalContent> live(this);
    Platform::Tweens::DelayedCall(kRelabelDelay, [live] {
        if (live) live->RelabelFirstOption();
    });
    return *this;
}

void UIRedeemCodeModalContent::Redeem() {
    auto* indexer = instance ? instance->GetComponent<UIIndexer>() : nullptr;
    auto* button = indexer ? indexer->Find<Platform::Button>("button") : nullptr;
    auto* input = indexer ? indexer->Find<Platform::InputField>("input") : nullptr;
    // Checked before the button is disabled, so a form lacking its input is not left with a dead
    // button.
    if (!button || !input) return;
    // Keeps a second press from sending another request while one is pending. ShowResult enables
    // it again after success and failure alike.
    button->SetInteractable(false);
    Platform::Log::Info("Redeeming a code");
    const Ref<UIRedeemCodeModalContent> live(this);
    // Tests the content and its instance separately, since the content can outlive the widgets
    // that ShowResult writes to.
    Unlockables::UnlockablesManager::RedeemCode(input->Text(), [live](bool redeemed) {
        if (live && live->instance) live->ShowResult(redeemed);
    });
}

// Needs a live instance with an index: the callback tests the first, and Redeem sends nothing
// unless it has found the second.
void UIRedeemCodeModalContent::ShowResult(bool redeemed) {
    auto& indexer = *instance->GetComponent<UIIndexer>();
    if (auto* error = indexer.Find<Platform::StyledText>("error_text")) {
        error->GetGameObject()->SetActive(true);
        // Without the shared defaults the line keeps its current colour and still shows the
        // message.
        if (const ApplicationUIData* defaults = UIManager::Defaults())
            error->SetColor(redeemed ? defaults->greenColor : defaults->noColor);
        error->SetText(Localized(redeemed ? "redeemcode_success" : "redeemcode_failed"));
    }
    if (auto* button = indexer.Find<Platform::Button>("button")) button->SetInteractable(true);
}

void UIRedeemCodeModalContent::RelabelFirstOption() {
    const UIModalWidget* dialog = parent.Get();
    // The dialog may be gone, have no options, or hold an empty reference to the first one; in
    // each case the labels stay as they are.
    if (!dialog || dialog->GetModalOptions().empty() || !dialog->GetModalOptions().front()) return;
    dialog->GetModalOptions().front()->SetText(Localized("cancel_key"));
}

} // namespace Fernix::UI
