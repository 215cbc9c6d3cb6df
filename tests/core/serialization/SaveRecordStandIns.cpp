#include "SaveRecordStandIns.h"

#include "core/serialization/UserSettings.h"
#include "core/settings/ApplicationData.h"
#include "core/timekeeping/TimeManagerData.h"

#include <stdexcept>

namespace Fernix::Testing::StandIns {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TypeBuilder;

void HighScoreEntry::Describe(TypeBuilder<HighScoreEntry>& t) {
    // The plus sign separates a nested class from its outer class, as .NET type names do.
    t.Name("Fernix.Core.GameplayModules.GameplayScoreModule+HighScoreEntry").Library("Fernix.Player");
    t.Base<IDataStruct>().Field("score", &HighScoreEntry::score);
}

void StageDataHolder::Describe(TypeBuilder<StageDataHolder>& t) {
    // The saved name ends in DataHolder, not in the C++ class name; only the string given here
    // counts.
    t.Name("Fernix.Core.GameplayStageModule+DataHolder").Library("Fernix.Player");
    t.Base<IDataStruct>().Field("stageCount", &StageDataHolder::stageCount);
}

void CurrencyData::Describe(TypeBuilder<CurrencyData>& t) {
    // The module differs from record to record and is not derived from the class name, so it has
    // to be given exactly.
    t.Name("Fernix.Currency.CurrencyData").Library("Fernix.Runtime.Currency").Base<IDataStruct>();
    t.Field("premiumCurrencyAmount", &CurrencyData::premiumCurrencyAmount);
    t.Field("normalCurrencyAmount", &CurrencyData::normalCurrencyAmount);
}

void UnlockablesManagerData::Describe(TypeBuilder<UnlockablesManagerData>& t) {
    t.Name("Fernix.Unlockables.UnlockablesManagerData")
        .Library("Fernix.Player.Unlockables")
        .Base<IDataStruct>();
    // The first argument is the name in the save. Renaming the C++ member is harmless, but
    // changing the string changes the format.
    t.Field("unlockedUnlockablesGUIDs", &UnlockablesManagerData::unlockedUnlockablesGUIDs);
    t.Field("unlockablesInUse", &UnlockablesManagerData::unlockablesInUse);
    t.Field("unlockablesAmount", &UnlockablesManagerData::unlockablesAmount);
}

void ProgressiveUnlockingData::Describe(TypeBuilder<ProgressiveUnlockingData>& t) {
    t.Name("Fernix.ProgressiveUnlocking.ProgressiveUnlockingData")
        .Library("Fernix.Player.ProgressiveUnlocking");
    t.Base<IDataStruct>();
    t.Field("unlockableGUID", &ProgressiveUnlockingData::unlockableGUID);
    t.Field("progressPercentage", &ProgressiveUnlockingData::progressPercentage);
}

void StageProgressionComponentData::Describe(TypeBuilder<StageProgressionComponentData>& t) {
    // Here Player comes last in the module name, unlike in Fernix.Player.Unlockables and its like.
    t.Name("Fernix.StageProgressionComponent.StageProgressionComponentData")
        .Library("Fernix.StageProgression.Player");
    t.Base<IDataStruct>().Field("currentStage", &StageProgressionComponentData::currentStage);
}

void PlayerInteractionData::Describe(TypeBuilder<PlayerInteractionData>& t) {
    t.Name("Fernix.PlayerInteraction.PlayerInteractionData").Library("Fernix.Player.PlayerInteraction");
    t.Base<IDataStruct>();
    t.Field("lastLoginTime", &PlayerInteractionData::lastLoginTime);
    t.Field("lastDailyClaimed", &PlayerInteractionData::lastDailyClaimed);
    t.Field("dailyStreak", &PlayerInteractionData::dailyStreak);
    t.Field("lootboxCount", &PlayerInteractionData::lootboxCount);
    t.Field("hasReviewedApp", &PlayerInteractionData::hasReviewedApp);
    t.Field("timeRequestForReviewWasDenied", &PlayerInteractionData::timeRequestForReviewWasDenied);
    t.Field("reminderNotifications", &PlayerInteractionData::reminderNotifications);
}

void UserData::Describe(TypeBuilder<UserData>& t) {
    t.Name("Fernix.Services.UserData").Library("Fernix.Player.Services").Base<IDataStruct>();
    t.Field("userId", &UserData::userId).Field("uniqueID", &UserData::uniqueID);
}

void AdsManagerData::Describe(TypeBuilder<AdsManagerData>& t) {
    t.Name("Fernix.Ads.AdsManagerData").Library("Fernix.Runtime.Advertisements").Base<IDataStruct>();
    t.Field("adsDisplayedInTotal", &AdsManagerData::adsDisplayedInTotal);
    t.Field("removeForcedAds", &AdsManagerData::removeForcedAds);
}

void LocalizationData::Describe(TypeBuilder<LocalizationData>& t) {
    t.Name("Fernix.Localization.LocalizationData").Library("Fernix.Runtime.Localization").Base<IDataStruct>();
    t.Field("activeLocalization", &LocalizationData::activeLocalization);
}

namespace {

// TypeOf yields this class's own description, and the lookup by name must lead back to that same
// object. The addresses are compared because two classes can carry the same name: if a real
// CurrencyData were registered first, Find would return that one and the call would throw.
template <class T> void RegisterStandIn() {
    const Platform::TypeInfo& type = Platform::TypeOf<T>();
    if (Platform::TypeRegistry::Find(type.name) != &type)
        throw std::logic_error("A real " + type.name + " exists now: use it instead of the test's stand-in");
}

} // namespace

void RegisterStandIns() {
    // These are the real classes, so they only need to be made known and skip the name check.
    // Fixtures call this function for every test, so it must stand being repeated.
    Platform::TypeOf<IDataStruct>();
    Platform::TypeOf<GameSettings::ApplicationData::BoolHolder>();
    Platform::TypeOf<UserSettings>();
    Platform::TypeOf<Timekeeping::TimeManagerData>();
    RegisterStandIn<HighScoreEntry>();
    RegisterStandIn<StageDataHolder>();
    RegisterStandIn<CurrencyData>();
    RegisterStandIn<UnlockablesManagerData>();
    RegisterStandIn<ProgressiveUnlockingData>();
    RegisterStandIn<StageProgressionComponentData>();
    RegisterStandIn<PlayerInteractionData>();
    RegisterStandIn<UserData>();
    RegisterStandIn<AdsManagerData>();
    RegisterStandIn<LocalizationData>();
}

namespace {

// Takes a plain function pointer, so the fill lambdas cannot capture anything. T has to be spelled
// out at the call, since it cannot be deduced from a generic lambda.
template <class T> std::shared_ptr<T> Make(void (*fill)(T&)) {
    auto record = std::make_shared<T>();
    fill(*record);
    return record;
}

} // namespace

Serialization::DataStore FullStore() {
    using GameSettings::ApplicationData;
    // The keys are not the class names: CurrencyData, for example, is stored under the name of its
    // manager.
    return {
        {"DEBUGGING", Make<ApplicationData::BoolHolder>([](auto& r) { r.hasDebugging = true; })},
        {"UserSettings", Make<UserSettings>([](auto& r) {
             // 0.25 is exact in binary and 0.8 is not, so both an exact and a rounded float make
             // the trip.
             r.musicVolume = 0.25f;
             r.sfxVolume = 0.8f;
         })},
        {"Fernix.Timekeeping.TimeManager", Make<Timekeeping::TimeManagerData>([](auto& r) {
             // One time of each kind: Utc, Local, and one that leaves the kind at its default. The
             // last two also carry milliseconds.
             r.appStartups = {DateTime(2026, 12, 16, 8, 0, 0, 0, DateTimeKind::Utc),
                              DateTime(2026, 12, 17, 8, 30, 15, 250, DateTimeKind::Local),
                              DateTime(2026, 12, 18, 23, 59, 59, 999)};
         })},
        {"GameplayScoreModule_HIGHSCORE", Make<HighScoreEntry>([](auto& r) { r.score = 1234; })},
        {"GAMEPLAYSTAGEMODULE_DATA", Make<StageDataHolder>([](auto& r) { r.stageCount = 7; })},
        {"Fernix.Currency.CurrencyManager", Make<CurrencyData>([](auto& r) {
             r.premiumCurrencyAmount = 35;
             // Negative, so that the sign has to survive as well.
             r.normalCurrencyAmount = -4810;
         })},
        {"Fernix.Unlockables.UnlockablesManager", Make<UnlockablesManagerData>([](auto& r) {
             // The last id holds a two-byte and a three-byte UTF-8 character, so its byte length
             // differs from its character count. A hex digit typed straight after one of the
             // escapes would become part of it.
             r.unlockedUnlockablesGUIDs = {"5b2f0c1e-board-01", "5b2f0c1e-board-02", "9a7d-park-01", "",
                                           "c3e1-scenery-\xC3\xBC-\xE6\x9D\xBF"};
             // Both values in use also appear in the unlocked list above, so the record is
             // consistent in itself.
             r.unlockablesInUse = {{"Boards", "5b2f0c1e-board-02"}, {"Parks", "9a7d-park-01"}};
             r.unlockablesAmount = {{"c3e1-scenery-01", 2}, {"c3e1-scenery-02", 1}, {"", -3}};
         })},
        {"Fernix.ProgressiveUnlocking.ProgressiveUnlockingComponent",
         Make<ProgressiveUnlockingData>([](auto& r) {
             // This id is not among the unlocked ones, which fits a progress of 0.45.
             r.unlockableGUID = "9a7d-park-03";
             r.progressPercentage = 0.45f;
         })},
        {"Fernix.StageProgressionComponent.StageProgressionComponent",
         Make<StageProgressionComponentData>([](auto& r) { r.currentStage = 5; })},
        {"Fernix.PlayerInteraction.PlayerInteractionManager", Make<PlayerInteractionData>([](auto& r) {
             // The three times of this record again cover Utc, Local and the default kind, this
             // time as single fields instead of list elements.
             r.lastLoginTime = DateTime(2026, 12, 18, 9, 30, 0, 0, DateTimeKind::Utc);
             r.lastDailyClaimed = DateTime(2026, 12, 17, 20, 0, 0, 0, DateTimeKind::Local);
             r.dailyStreak = 4;
             r.lootboxCount = 2;
             r.hasReviewedApp = true;
             r.timeRequestForReviewWasDenied = DateTime(2026, 11, 30, 12, 0, 0);
             r.reminderNotifications = {11, 12, 13};
         })},
        {"Fernix.Services.ServicesManager", Make<UserData>([](auto& r) {
             // Digits in a string field: it must come back as text and not as a number.
             r.userId = "42";
             r.uniqueID = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
         })},
        {"Fernix.Ads.AdsManager", Make<AdsManagerData>([](auto& r) {
             r.adsDisplayedInTotal = 17;
             // The default is false, so a reader that dropped the field would be noticed.
             r.removeForcedAds = true;
         })},
        {"Fernix.Localization.LocalizationManager",
         Make<LocalizationData>([](auto& r) { r.activeLocalization = Platform::SystemLanguage::German; })},
    };
}

} // namespace Fernix::Testing::StandIns
