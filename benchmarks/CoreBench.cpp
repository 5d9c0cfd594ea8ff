/*
 * Times four pieces of the engine's core: a loop step over ten thousand components, an event
 * raised to ten subscribers, a prefab instantiated and a save of two thousand keys. Each benchmark
 * sets up before its loop over `state`, so only the loop's body counts. What they create lives in
 * scenes and saves shared by the whole process, so objects are destroyed and saved keys deleted
 * before the next benchmark runs.
 */
#include "benchmarks/BenchEngine.h"
#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScratchFolder.h"
#include "framework/save/SaveSystem.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

class BenchIdler : public Component {
    ENGINE_TYPE(BenchIdler, Component)

public:
    OptionalRef<Transform> Target;
    float Speed = 1;
};

// Differs from its base only by an `Update` that does next to nothing, so the gap between the two
// `FrameOfTenThousand` results is what ten thousand `Update` calls cost.
class BenchTicker : public BenchIdler {
    ENGINE_TYPE(BenchTicker, BenchIdler)

    void Update() override { ++Speed; }
};

REGISTER(BenchIdler, Target, Speed);
REGISTER(BenchTicker);

template<class T>
void FrameOfTenThousand(benchmark::State& state)
{
    const Ref<SceneObject> top = SceneObject::Create("Top");
    for (int i = 0; i < 10'000; ++i)
        SceneObject::Create("Item", top->GetTransform())->AddComponent<T>();
    for (auto _ : state)
        Loop::Step(1.0 / 60);
    // The step of zero seconds lets the loop deal with the destroyed objects here, without moving
    // time on, and not inside a later benchmark's timing.
    Destroy(top);
    Loop::Step(0);
}
BENCHMARK(FrameOfTenThousand<BenchTicker>);
BENCHMARK(FrameOfTenThousand<BenchIdler>);

void RaiseToTenSubscribers(benchmark::State& state)
{
    const Lifetime owner;
    Event<int> event;
    int total = 0;
    for (int i = 0; i < 10; ++i)
        event.Subscribe(&owner, [&](int amount) { total ^= amount; });
    for (auto _ : state)
        event.Raise(1);
}
BENCHMARK(RaiseToTenSubscribers);

void InstantiateThirtyObjects(benchmark::State& state)
{
    // The root and its 29 repeated children make the thirty objects.
    Content::AddFile("bench/thirty.prefab.yaml",
                     "children: [{name: 'Limb {i}', repeat: 29, BenchTicker: {Target: ..}}]");
    const Prefab<> prefab("bench/thirty");
    for (auto _ : state) {
        // The instantiation and the call to `Destroy` are both timed. The step that follows is
        // not, but it has to run in each round so that destroyed copies don't pile up.
        Destroy(Instantiate(prefab));
        state.PauseTiming();
        Loop::Step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateThirtyObjects);

/// Saves with the real content's save settings, into a folder of its own; the keys and the folder go back as they were,
/// since the game's benchmarks that follow in the same process save too.
void SaveTwoThousandKeys(benchmark::State& state)
{
    using Kestra::SaveSystem;
    StartEngine();
    const ScratchFolder folder;
    const Path dataFolder = Application::DataFolder();
    Application::SetDataFolder(folder.path);
    const auto key = [](int i) { return fmt::format("Some.Saved.Key{}", i); };
    for (int i = 0; i < 2000; ++i)
        SaveSystem::SetInt(key(i), i * 31);
    for (int change = 0; auto _ : state) {
        // A new value each time gives every save a real change to write.
        SaveSystem::SetInt("Changing", ++change);
        SaveSystem::Save();
    }
    for (int i = 0; i < 2000; ++i)
        SaveSystem::DeleteKey(key(i));
    SaveSystem::DeleteKey("Changing");
    Application::SetDataFolder(dataFolder);
}
BENCHMARK(SaveTwoThousandKeys);

} // namespace
