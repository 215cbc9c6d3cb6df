// The whole store (the thirteen records of the system, a few entries in each list and map) in the
// binary form and in the JSON form: serializing it and decoding it back, in the same run.

#include "SaveRecordStandIns.h"

#include "core/serialization/JsonFormatter.h"
#include "core/serialization/UnityFormatter.h"
#include "platform/context/Context.h"

#include <benchmark/benchmark.h>

using namespace Fernix;
using External::Formatters::UnityFormatter;
using Serialization::JsonFormatter;

namespace {

template <class Formatter> void Serialize(benchmark::State& state) {
    Platform::Context context;
    Testing::StandIns::RegisterStandIns();
    const Serialization::DataStore store = Testing::StandIns::FullStore();
    const Formatter formatter;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = formatter.Serialize(store);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

template <class Formatter> void Decode(benchmark::State& state) {
    Platform::Context context;
    Testing::StandIns::RegisterStandIns();
    const Formatter formatter;
    const std::vector<std::uint8_t> bytes = formatter.Serialize(Testing::StandIns::FullStore());
    for (auto _ : state)
        benchmark::DoNotOptimize(formatter.Deserialize(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK_TEMPLATE(Serialize, UnityFormatter)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Serialize, JsonFormatter)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Decode, UnityFormatter)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Decode, JsonFormatter)->Unit(benchmark::kMicrosecond);

} // namespace
