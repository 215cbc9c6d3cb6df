#pragma once
// Stand-ins for the save records of subsystems not built yet: the same full class names, modules
// and fields as the real records will have. When a real record arrives, RegisterStandIns fails
// for it, and the stand-in gives way to the real class.

#include "core/serialization/DataStore.h"
#include "platform/datetime/DateTime.h"
#include "platform/device/SystemLanguageType.h"

#include <map>
#include <string>
#include <vector>

namespace Fernix::Testing::StandIns {

class HighScoreEntry : public IDataStruct {
    FERNIX_REFLECTED(HighScoreEntry)
public:
    int score = 0;
    static void Describe(Platform::TypeBuilder<HighScoreEntry>& t);
};

class StageDataHolder : public IDataStruct {
    FERNIX_REFLECTED(StageDataHolder)
public:
    int stageCount = 1;
    static void Describe(Platform::TypeBuilder<StageDataHolder>& t);
};

class CurrencyData : public IDataStruct {
    FERNIX_REFLECTED(CurrencyData)
public:
    int premiumCurrencyAmount = 0;
    int normalCurrencyAmount = 0;
    static void Describe(Platform::TypeBuilder<CurrencyData>& t);
};

class UnlockablesManagerData : public IDataStruct {
    FERNIX_REFLECTED(UnlockablesManagerData)
public:
    std::vector<std::string> unlockedUnlockablesGUIDs;
    std::map<std::string, std::string> unlockablesInUse;
    std::map<std::string, int> unlockablesAmount;
    static void Describe(Platform::TypeBuilder<UnlockablesManagerData>& t);
};

class ProgressiveUnlockingData : public IDataStruct {
    FERNIX_REFLECTED(ProgressiveUnlockingData)
public:
    std::string unlockableGUID;
    float progressPercentage = 0.0f;
    static void Describe(Platform::TypeBuilder<ProgressiveUnlockingData>& t);
};

class StageProgressionComponentData : public IDataStruct {
    FERNIX_REFLECTED(StageProgressionComponentData)
public:
    int currentStage = 0;
    static void Describe(Platform::TypeBuilder<StageProgressionComponentData>& t);
};

class PlayerInteractionData : public IDataStruct {
    FERNIX_REFLECTED(PlayerInteractionData)
public:
    Platform::DateTime lastLoginTime;
    Platform::DateTime lastDailyClaimed;
    int dailyStreak = 0;
    int lootboxCount = 0;
    bool hasReviewedApp = false;
    Platform::DateTime timeRequestForReviewWasDenied;
    std::vector<int> reminderNotifications;
    static void Describe(Platform::TypeBuilder<PlayerInteractionData>& t);
};

class UserData : public IDataStruct {
    FERNIX_REFLECTED(UserData)
public:
    std::string userId;
    std::string uniqueID;
    static void Describe(Platform::TypeBuilder<UserData>& t);
};

class AdsManagerData : public IDataStruct {
    FERNIX_REFLECTED(AdsManagerData)
public:
    int adsDisplayedInTotal = 0;
    bool removeForcedAds = false;
    static void Describe(Platform::TypeBuilder<AdsManagerData>& t);
};

class LocalizationData : public IDataStruct {
    FERNIX_REFLECTED(LocalizationData)
public:
    Platform::SystemLanguage activeLocalization = Platform::SystemLanguage::English;
    static void Describe(Platform::TypeBuilder<LocalizationData>& t);
};

// Makes the stand-ins and the core's records known by name. Throws std::logic_error when a real
// record of a stand-in's class name exists.
void RegisterStandIns();

// The thirteen records of the whole system under their keys, every field away from its default,
// lists and maps with a few entries.
Serialization::DataStore FullStore();

} // namespace Fernix::Testing::StandIns
