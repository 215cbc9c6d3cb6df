// One save of a store of 13 records in the JSON form, the two halves measured apart: serializing
// the store, and replacing the save file durably (temporary file, flush, rename, folder flush).
// Records of later subsystems are stand-ins with the same fields as the real ones.

#include "core/serialization/JsonFormatter.h"
#include "core/serialization/UserSettings.h"
#include "core/settings/ApplicationData.h"
#include "core/timekeeping/TimeManagerData.h"
#include "platform/context/Context.h"
#include "platform/datetime/DateTime.h"
#include "platform/files/Files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

using namespace Fernix;
using Platform::DateTime;
using Platform::TypeBuilder;

namespace {

// Stands in for four of the thirteen records, those that hold a single number; ThirteenRecords
// makes a separate object for each key.
struct Score : IDataStruct {
    FERNIX_REFLECTED(Score)
public:
    int score = 1234;
    static void Describe(TypeBuilder<Score>& t) {
        t.Name("Bench.Score").Base<IDataStruct>().Field("score", &Score::score);
    }
};

struct Currency : IDataStruct {
    FERNIX_REFLECTED(Currency)
public:
    int premiumCurrencyAmount = 35;
    int normalCurrencyAmount = 4810;
    static void Describe(TypeBuilder<Currency>& t) {
        t.Name("Bench.Currency").Base<IDataStruct>();
        t.Field("premiumCurrencyAmount", &Currency::premiumCurrencyAmount);
        t.Field("normalCurrencyAmount", &Currency::normalCurrencyAmount);
    }
};

// The record with the most nested data: a list of strings, a map to strings and a map to numbers,
// so the formatter has to walk containers as well as plain fields. Both ids in use also appear in
// the unlocked list.
struct Unlockables : IDataStruct {
    FERNIX_REFLECTED(Unlockables)
public:
    std::vector<std::string> unlockedUnlockablesGUIDs{"5b2f0c1e-board-01", "5b2f0c1e-board-02",
                                                      "9a7d-park-01", "9a7d-park-02", "c3e1-scenery-01"};
    std::map<std::string, std::string> unlockablesInUse{{"Boards", "5b2f0c1e-board-02"},
                                                        {"Parks", "9a7d-park-01"}};
    std::map<std::string, int> unlockablesAmount{{"c3e1-scenery-01", 2}, {"c3e1-scenery-02", 1}};
    static void Describe(TypeBuilder<Unlockables>& t) {
        t.Name("Bench.Unlockables").Base<IDataStruct>();
        t.Field("unlockedUnlockablesGUIDs", &Unlockables::unlockedUnlockablesGUIDs);
        t.Field("unlockablesInUse", &Unlockables::unlockablesInUse);
        t.Field("unlockablesAmount", &Unlockables::unlockablesAmount);
    }
};

struct Progress : IDataStruct {
    FERNIX_REFLECTED(Progress)
public:
    std::string unlockableGUID = "9a7d-park-03";
    float progressPercentage = 0.45f;
    static void Describe(TypeBuilder<Progress>& t) {
        t.Name("Bench.Progress").Base<IDataStruct>();
        t.Field("unlockableGUID", &Progress::unlockableGUID)
            .Field("progressPercentage", &Progress::progressPercentage);
    }
};

// Mixes dates, numbers, a flag and a list in one record, so several kinds of value are converted
// within the same object.
struct Interaction : IDataStruct {
    FERNIX_REFLECTED(Interaction)
public:
    DateTime lastLoginTime = DateTime(2026, 12, 18, 9, 30, 0);
    DateTime lastDailyClaimed = DateTime(2026, 12, 17, 20, 0, 0);
    int dailyStreak = 4;
    int lootboxCount = 1;
    bool hasReviewedApp = false;
    // Left at its default, so the record holds an unset date beside the two that are set.
    DateTime timeRequestForReviewWasDenied;
    std::vector<int> reminderNotifications{11, 12, 13};
    static void Describe(TypeBuilder<Interaction>& t) {
        t.Name("Bench.Interaction").Base<IDataStruct>();
        t.Field("lastLoginTime", &Interaction::lastLoginTime)
            .Field("lastDailyClaimed", &Interaction::lastDailyClaimed);
        t.Field("dailyStreak", &Interaction::dailyStreak).Field("lootboxCount", &Interaction::lootboxCount);
        t.Field("hasReviewedApp", &Interaction::hasReviewedApp);
        t.Field("timeRequestForReviewWasDenied", &Interaction::timeRequestForReviewWasDenied);
        t.Field("reminderNotifications", &Interaction::reminderNotifications);
    }
};

struct User : IDataStruct {
    FERNIX_REFLECTED(User)
public:
    std::string userId = "42";
    std::string uniqueID = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    static void Describe(TypeBuilder<User>& t) {
        t.Name("Bench.User")
            .Base<IDataStruct>()
            .Field("userId", &User::userId)
            .Field("uniqueID", &User::uniqueID);
    }
};

struct Ads : IDataStruct {
    FERNIX_REFLECTED(Ads)
public:
    int adsDisplayedInTotal = 17;
    bool removeForcedAds = false;
    static void Describe(TypeBuilder<Ads>& t) {
        t.Name("Bench.Ads").Base<IDataStruct>();
        t.Field("adsDisplayedInTotal", &Ads::adsDisplayedInTotal)
            .Field("removeForcedAds", &Ads::removeForcedAds);
    }
};

// Builds the store that all three benchmarks here share, so their figures refer to the same data.
// Three records use the core's real types (BoolHolder, UserSettings, TimeManagerData) and the
// other ten use the structs above. Each call makes new objects, so no benchmark sees records
// changed by another.
Serialization::DataStore ThirteenRecords() {
    auto flag = std::make_shared<GameSettings::ApplicationData::BoolHolder>();
    auto times = std::make_shared<Timekeeping::TimeManagerData>();
    // Three start-ups are filled in so that this list has entries to write; a default record would
    // be measured with whatever its constructor leaves there.
    times->appStartups = {DateTime(2026, 12, 16, 8, 0, 0), DateTime(2026, 12, 17, 8, 0, 0),
                          DateTime(2026, 12, 18, 8, 0, 0)};
    return {{"DEBUGGING", flag},
            {"UserSettings", std::make_shared<UserSettings>()},
            {"Fernix.Timekeeping.TimeManager", times},
            {"GameplayScoreModule_HIGHSCORE", std::make_shared<Score>()},
            {"GAMEPLAYSTAGEMODULE_DATA", std::make_shared<Score>()},
            {"Fernix.Currency.CurrencyManager", std::make_shared<Currency>()},
            {"Fernix.Unlockables.UnlockablesManager", std::make_shared<Unlockables>()},
            {"Fernix.ProgressiveUnlocking.ProgressiveUnlockingComponent", std::make_shared<Progress>()},
            {"Fernix.StageProgressionComponent.StageProgressionComponent", std::make_shared<Score>()},
            {"Fernix.PlayerInteraction.PlayerInteractionManager", std::make_shared<Interaction>()},
            {"Fernix.Services.ServicesManager", std::make_shared<User>()},
            {"Fernix.Ads.AdsManager", std::make_shared<Ads>()},
            {"Fernix.Localization.LocalizationManager", std::make_shared<Score>()}};
}

// Times only the conversion from records to bytes. The store and the formatter are made before the
// loop, so building the thirteen records does not count. The byte vector is created and released
// inside the loop, so its memory handling is part of the result.
void SerializeStoreAsJson(benchmark::State& state) {
    Platform::Context context;
    const Serialization::DataStore store = ThirteenRecords();
    const Serialization::JsonFormatter formatter;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = formatter.Serialize(store);
        size = bytes.size();
        // Marks the bytes as used, so the compiler cannot drop the work that produced them.
        benchmark::DoNotOptimize(bytes.data());
    }
    // Reports the size from the last iteration, which stands for the whole run because the same
    // unchanged store is serialized each time.
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(SerializeStoreAsJson)->Unit(benchmark::kMicrosecond);

// Times only the file replacement, the other half of a save. The bytes are prepared once before
// the loop, and making and removing the folder also stay outside the timed part.
void ReplaceSaveFileDurably(benchmark::State& state) {
    Platform::Context context;
    const std::vector<std::uint8_t> bytes = Serialization::JsonFormatter().Serialize(ThirteenRecords());
    // The name is fixed, so two runs at the same time would share this folder, and the first to
    // finish would remove it under the other.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fernix-bench-save";
    Platform::Files::CreateFolder(folder);
    // Each pass writes to the same path, so from the second one on an existing file is replaced,
    // as in a game that has saved before.
    for (auto _ : state)
        Platform::Files::ReplaceDurably(folder / "Bench.data", bytes);
    std::filesystem::remove_all(folder);
}
BENCHMARK(ReplaceSaveFileDurably)->Unit(benchmark::kMicrosecond);

// The way back, from bytes to records. The input is serialized once by the same formatter, so the
// loop decodes a form that is known to match. The decoded result is a temporary that dies at the
// end of each pass, so the time includes releasing it.
void LoadStoreFromJson(benchmark::State& state) {
    Platform::Context context;
    const std::vector<std::uint8_t> bytes = Serialization::JsonFormatter().Serialize(ThirteenRecords());
    const Serialization::JsonFormatter formatter;
    for (auto _ : state)
        benchmark::DoNotOptimize(formatter.Deserialize(bytes));
}
BENCHMARK(LoadStoreFromJson)->Unit(benchmark::kMicrosecond);

} // namespace
