// Resolving 10,000 localized keys, as screens do when they assign texts: from the game's own table
// (the shipped files, German), from a table of 10,000 keys with every language, and keys that are
// missing (the diagnostic text). Building the table from the shipped files is measured apart.

#include "localization/LocalizationManager.h"
#include "localization/LocalizationSetup.h"
#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Fernix;
using namespace Fernix::Localization;
using Platform::SystemLanguage;

namespace {

// Used for the number of lookups in each resolving benchmark and for the size of the large table,
// so the times of one pass can be compared directly.
constexpr int lookups = 10'000;

// Common starting point of the benchmarks: the shipped texts loaded and German selected. The
// content root has to be set before the files are loaded from it.
struct GameTexts {
    GameTexts() {
        Platform::Log::SetConsoleEnabled(false);
        RegisterLocalizationTypes();
        Platform::Resources::SetRoot(FERNIX_CONTENT_DIR);
        LocalizationManager::LoadLocalizationFiles();
        LocalizationManager::SetCurrentLang(SystemLanguage::German);
    }
    // Members are built before the constructor body runs, so the context already exists when the
    // calls above register types and load files.
    Platform::Context context;
};

// `count` keys, each translated into every language.
std::unique_ptr<LocalizationAsset> LargeTable(int count) {
    auto table = std::make_unique<LocalizationAsset>();
    for (int i = 0; i < count; ++i) {
        // The generated dictionary supplies the entries and the loop below overwrites each text,
        // so key 5 gets "Text 5 in language " and the language's number.
        LanguageTexts texts = LocalizationAsset::GenerateDefaultDictionary();
        for (auto& [language, text] : texts)
            text = "Text " + std::to_string(i) + " in language " + std::to_string(static_cast<int>(language));
        table->Add("screen_text_" + std::to_string(i), std::move(texts));
    }
    return table;
}

void ResolveAll(benchmark::State& state, const std::vector<LocalizationKey>& keys) {
    for (auto _ : state)
        for (const LocalizationKey& key : keys) {
            // The conversion from key to string is the lookup being measured; the line looks like
            // a plain copy but does all the work.
            std::string text = key;
            benchmark::DoNotOptimize(text);
        }
    // Counts single lookups, not passes: 3 passes over 10,000 keys are 30,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

void BM_ResolveShippedKeys(benchmark::State& state) {
    const GameTexts game;
    std::vector<LocalizationKey> shipped;
    for (const auto& [key, texts] : LocalizationManager::LocalizationDictionary()->Items())
        shipped.emplace_back(key);
    std::vector<LocalizationKey> keys;
    // Repeats the shipped keys in turn until there are 10,000. With 300 keys, number 300 is the
    // first key again. The table must hold at least one key for the remainder to be defined.
    for (int i = 0; i < lookups; ++i)
        keys.push_back(shipped[static_cast<std::size_t>(i) % shipped.size()]);
    ResolveAll(state, keys);
}
BENCHMARK(BM_ResolveShippedKeys)->Unit(benchmark::kMicrosecond);

void BM_ResolveKeysOfALargeTable(benchmark::State& state) {
    const GameTexts game;
    // Replaces the shipped table that GameTexts has just loaded.
    LocalizationManager::SetLocalizationDictionary(LargeTable(lookups));
    std::vector<LocalizationKey> keys;
    // Visits the table in scattered order instead of the order of insertion: 0, 7919, 5838, 3757
    // and so on. As 7919 shares no factor with 10,000, each key comes up exactly once, and the
    // largest product, about 79 million, fits in an int.
    for (int i = 0; i < lookups; ++i)
        keys.emplace_back("screen_text_" + std::to_string(i * 7919 % lookups));
    ResolveAll(state, keys);
}
BENCHMARK(BM_ResolveKeysOfALargeTable)->Unit(benchmark::kMicrosecond);

void BM_ResolveMissingKeys(benchmark::State& state) {
    const GameTexts game;
    std::vector<LocalizationKey> keys;
    for (int i = 0; i < lookups; ++i)
        keys.emplace_back("missing_text_" + std::to_string(i));
    ResolveAll(state, keys);
}
BENCHMARK(BM_ResolveMissingKeys)->Unit(benchmark::kMicrosecond);

// GameTexts has loaded the files once already, so each pass measures loading them again.
void BM_BuildTableFromShippedFiles(benchmark::State& state) {
    const GameTexts game;
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalizationManager::LoadLocalizationFiles());
}
BENCHMARK(BM_BuildTableFromShippedFiles)->Unit(benchmark::kMicrosecond);

} // namespace
