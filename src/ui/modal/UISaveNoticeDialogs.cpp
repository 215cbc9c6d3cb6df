/*
 * Turns each posted save notice into its own dialog, activated hidden and then shown, both for
 * notices waiting at Start and for later ones.
 */
#include "ui/modal/UISaveNoticeDialogs.h"

#include "core/serialization/SaveNotices.h"
#include "localization/LocalizationManager.h"
#include "ui/modal/UIModalWidget.h"

namespace Fernix::UI {

using Serialization::SaveNotice;
using Serialization::SaveNotices;

namespace {

std::string Localized(const char* key) {
    return Localization::LocalizationManager::GetLocalizedText(Localization::LocalizationKey(key));
}

void Show(SaveNotice notice) {
    // Any other notice gets the not-saved texts.
    const bool unreadable = notice == SaveNotice::OldProgressUnreadable;
    // The confirm callback does nothing, since the option closes the dialog itself; the empty
    // second callback means no cancel button.
    UIModalWidget* dialog = UIModalWidget::New(Localized(unreadable ? "save_unreadable_title" : "save_not_saved_title"),
                                               Localized(unreadable ? "save_unreadable_text" : "save_not_saved_text"),
                                               Callback<>([] {}), Callback<>());
    if (!dialog) return;
    dialog->Activate();
    dialog->Hide(false, nullptr, true);
}

void ShowPosted() {
    for (const SaveNotice notice : SaveNotices::Take())
        Show(notice);
}

} // namespace

void UISaveNoticeDialogs::Start() {
    // Subscribed before the first pass, so no notice falls between the two.
    SaveNotices::OnPosted().Add(&ShowPosted);
    ShowPosted();
}

} // namespace Fernix::UI
