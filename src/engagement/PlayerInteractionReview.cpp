// The player interaction manager's request to review the game: offered at the end of a game once
// enough games were played this start, quiet for a while after a "no", never again after a "yes".

#include "core/gameplay/GameplayObject.h"
#include "engagement/PlayerInteractionManager.h"
#include "localization/LocalizationKey.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/ui/Sprite.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/UIModalWidget.h"

namespace Fernix::PlayerInteraction {

using Platform::DateTime;
using Platform::Log;

namespace {

constexpr int kGamesBeforeReview = 2;

} // namespace

void PlayerInteractionManager::SetupReviewRequest() {
    m_gamesPlayed = 0;
    const Platform::Ref<PlayerInteractionManager> self(this);
    Core::GameplayObject::OnStopAfterGameOver().Add([self] {
        if (self) self->CountGameForReview();
    });
}

void PlayerInteractionManager::CountGameForReview() {
    ++m_gamesPlayed;
    const PlayerInteractionData& data = *Data();
    const DateTime quietUntil = data.timeRequestForReviewWasDenied.AddSeconds(reviewRequestTimeOutAfterNo);
    if (DateTime::UtcNow() > quietUntil && m_gamesPlayed > kGamesBeforeReview && !data.hasReviewedApp)
        OpenReviewModal();
}

void PlayerInteractionManager::OpenReviewModal() {
    const Platform::Ref<PlayerInteractionManager> self(this);
    UI::UIModalWidget* modal = UI::UIModalWidget::New(
        "", Localization::LocalizationKey("reminder_review").ToString(),
        [self] {
            if (self) self->StartDisplayReviewWindow();
        },
        nullptr, startImage.Get());
    if (!modal) return;
    modal->Activate();
    modal->EnableNoThanksButton();
    modal->NoThanksButtonClicked.Add([self] {
        if (self) self->ReviewRequestDenied();
    });
    modal->NoThanksButtonClicked.Add(UI::Internal::LiveHandler<&UI::UIModalWidget::Close>(modal));
    modal->Hide(false, nullptr, true);
}

std::string PlayerInteractionManager::ReviewAddress() const {
    return reviewPageAddress.empty() ? "market://details?id=" + Platform::Device::PackageIdentifier()
                                     : reviewPageAddress;
}

// Reviewed only once the page has opened: a failed start asks again at a later game.
void PlayerInteractionManager::StartDisplayReviewWindow() {
    Log::Info("Start review display");
    if (Platform::Device::OpenUrl(ReviewAddress())) Data()->hasReviewedApp = true;
    Log::Info("Finish review display");
}

void PlayerInteractionManager::ReviewRequestDenied() {
    Log::Info("Review request denied");
    Data()->timeRequestForReviewWasDenied = DateTime::UtcNow();
}

} // namespace Fernix::PlayerInteraction
