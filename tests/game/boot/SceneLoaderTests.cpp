/*
 * Drives the scene loader with three tiny scenes made in memory and reads its behaviour from one
 * string. Each event and the callback add a word to it, so a successful load with a callback reads
 * "in callback done" and a failed one "failed". Processes registered with the loader hold a load
 * between "in" and "callback" until they are released.
 */
#include "game/boot/loading/SceneLoader.h"

#include "engine/content/Content.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

class LevelLoading : public EngineTest {
protected:
    // The scene files and the build list must exist before the first load. Their order gives the
    // build indices: Kept is 0, Main 1 and Land 2.
    LevelLoading()
    {
        for (const char* name : {"Kept", "Main", "Land"})
            Content::AddFile(fmt::format("test/{}.scene.yaml", name), "objects: [{name: Thing}]");
        Content::AddFile("scenes.data.yaml", "build: [Kept, Main, Land]");
        Scenes::LoadNow("Kept");
        loader = InstantiateYaml("Pelanor.SceneLoader: {}")->GetComponent<SceneLoader>();
        loader->OnAllSceneLoadedButWaitingOnProcessCompleted.Subscribe(loader, [this] { events += "in "; });
        loader->OnAllSceneLoadingProcessCompleted.Subscribe(loader, [this] { events += "done"; });
        loader->OnLoadFailed.Subscribe(loader, [this] { events += "failed"; });
    }

    Action Note()
    {
        return {loader, [this] { events += "callback "; }};
    }

    Ref<SceneLoader> loader;
    std::string events;
};

TEST_F(LevelLoading, WaitsForEveryProcessAndWeighsThem)
{
    for (int i = 0; i < 4; ++i)
        loader->IncreaseWaitingForProcessCount();
    // A delay of 100 s cannot have run out after 5 s, so it is the load that ended the loader's
    // tween.
    const Tween doomed = Tween::Delay(loader, 100, [] {});
    loader->LoadScenesAsync({}, {{"Main"}, {"Land"}}, Note());
    Advance(5);
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_EQ(events, "in ");
    EXPECT_EQ(Scenes::Active()->Name(), "Land");

    loader->DecreaseWaitingForProcessCount();
    EXPECT_FLOAT_EQ(loader->ProgressValue, 0.85f);
    // Five releases for the three that are left: the count stops at 0 and does not go below it.
    for (int i = 0; i < 5; ++i)
        loader->DecreaseWaitingForProcessCount();
    EXPECT_EQ(loader->WaitingForProcessCount(), 0);
    // The last release does not finish the load at once. It is still loading after 0.35 s and has
    // finished by 0.65 s.
    Advance(0.35);
    EXPECT_TRUE(loader->IsLoading);
    Advance(0.3);
    EXPECT_EQ(events, "in callback done");

    const Ref<Scene> land = Scenes::Active();
    // Index 0 is Kept. Land's entry in the loader's own list must go with the scene, hence the -1
    // below.
    loader->UnloadAllScenesExcept(0);
    Advance(0.3);
    EXPECT_EQ(Scenes::Loaded(), std::vector{Scenes::Find("Kept")});
    EXPECT_EQ(loader->FindLoadedAddressableIndex(land), -1);
}

TEST_F(LevelLoading, SkipsAMissingSceneUnlessItIsRequired)
{
    AllowError("");
    // The last argument names the scenes that the load cannot do without. Gone is not among them
    // here, so the load completes without it.
    loader->LoadScenesAsync({}, {{"Main"}, {"Gone"}}, Note(), {"Main"});
    Advance(2);
    // Reads the string and empties it, so that the next load is judged on its own words.
    EXPECT_EQ(std::exchange(events, {}), "in callback done");

    // Left unreleased on purpose: a failed load must clear the count itself, or this process would
    // be carried into the next load.
    loader->IncreaseWaitingForProcessCount();
    loader->LoadScenesAsync({}, {{"Gone"}, {"Land"}}, Note(), {"Gone"});
    Advance(2);
    EXPECT_EQ(events, "failed");
    EXPECT_FALSE(loader->IsLoading);
    EXPECT_EQ(loader->WaitingForProcessCount(), 0);
    EXPECT_EQ(Logged("Failed to load addressable scene 'Gone'"), 2);
}

TEST_F(LevelLoading, LoadsBuildListsOfAnyLength)
{
    // An empty list still runs through the events and the callback, so a caller waiting for them
    // is not left hanging.
    loader->LoadScenesAsync(std::vector<int>(), LoadMode::Single, Note());
    Advance(2);
    EXPECT_EQ(std::exchange(events, {}), "in callback done");

    // The load that follows replaces the open scenes, and the loader has to outlive the scene it
    // was made in.
    loader->GetSceneObject()->KeepAcrossScenes();
    loader->LoadScenesAsync(1, 2, LoadMode::Single, Note());
    Advance(2);
    EXPECT_EQ(std::exchange(events, {}), "in callback done");
    EXPECT_EQ(Scenes::Loaded(), (std::vector{Scenes::Find("Main"), Scenes::Active()}));

    loader->LoadSceneAsync("Kept");
    Advance(1);
    // With no callback given, this way of loading reports "done" alone, without the "in" of the
    // others.
    EXPECT_EQ(events, "done");
    EXPECT_EQ(Scenes::Loaded(), std::vector{Scenes::Find("Kept")});
}

TEST_F(LevelLoading, ALoneSceneCallsBackWhetherOrNotItCame)
{
    AllowError("invalid AssetReference");
    for (const auto& [name, arrives] : {std::pair{"", false}, {"Gone", false}, {"Land", true}}) {
        // Empty at the start of each round, so a callback that never comes differs from one that
        // says false.
        std::optional<bool> told;
        loader->LoadAddressableSceneAsync({name}, {loader, [&](bool loaded) { told = loaded; }});
        Advance(0.2);
        EXPECT_EQ(told, arrives) << name;
    }
    EXPECT_EQ(Logged("called with an invalid AssetReference"), 2);
    EXPECT_EQ(Scenes::Active()->Name(), "Land");
    // The two failed loads took no place in the list, so Land is at index 0.
    EXPECT_EQ(loader->FindLoadedAddressableIndex(Scenes::Active()), 0);
}

} // namespace
} // namespace Pelanor
