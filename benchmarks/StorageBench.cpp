/*
 * Splits the saving of two thousand keys into its two costs, turning them into text and replacing
 * the file on disk, and times each alone on the same data.
 */
#include "engine/core/Json.h"
#include "engine/platform/ScratchFolder.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

Json ManyKeys()
{
    Json json;
    for (int i = 0; i < 2000; ++i)
        json["Some.Saved.Key" + std::to_string(i)] = i * 31;
    return json;
}

void EncodeTwoThousandKeys(benchmark::State& state)
{
    const Json json = ManyKeys();
    for (auto _ : state)
        benchmark::DoNotOptimize(json.Dump());
}
BENCHMARK(EncodeTwoThousandKeys);

void WriteTwoThousandKeys(benchmark::State& state)
{
    const ScratchFolder folder;
    // Encoded once, ahead of the loop, so that only the file is timed.
    const std::string text = ManyKeys().Dump();
    for (auto _ : state)
        Files::Replace(folder.path / "save", text);
}
BENCHMARK(WriteTwoThousandKeys);

} // namespace
