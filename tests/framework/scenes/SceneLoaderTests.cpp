/*
 * Checks that scenes load and unload in order, wait for outside processes, and change behind a
 * screen wipe. The fixture registers three empty scenes, starts in the first and counts completed
 * operations through one shared callback. Game time is advanced in steps chosen to land before or
 * after a stage.
 */
#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneTransition.h"
#include "tests/support/EngineTest.h"

using namespace Kestra;
using testing::ElementsAre;

namespace {

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest()
    {
        // The position in this list is the scene's index: Reef 0, Cove 1, Dune 2.
        Content::AddFile("scenes.data.yaml", "build: [Reef, Cove, Dune]");
        for (const std::string name : {"Reef", "Cove", "Dune"})
            Content::AddFile(name + ".scene.yaml", "objects: []");
        Scenes::LoadNow("Reef");
        loader = InstantiateYaml("Kestra.SceneLoading.SceneLoader: {}")->GetComponent<SceneLoader>();
        done = Action(loader, [this] { ++calls; });
    }

    Ref<SceneLoader> loader;
    Action done;
    int calls = 0;
};

TEST_F(SceneLoaderTest, SeveralScenesLoadWaitForProcessesAndUnloadInOrder)
{
    // Two holds are taken and one is released early, so loading stops at 0.9 until the second is
    // released too.
    loader->IncreaseWaitingForProcessCount();
    loader->IncreaseWaitingForProcessCount();
    loader->LoadScenesAsync({2, 1, 0}, LoadMode::Single, done);
    loader->DecreaseWaitingForProcessCount();
    EXPECT_FLOAT_EQ(loader->ProgressValue(), 0.1f);
    Advance(3);
    EXPECT_FLOAT_EQ(loader->ProgressValue(), 0.9f);
    EXPECT_TRUE(loader->IsLoading());
    loader->DecreaseWaitingForProcessCount();
    Advance(0.7);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Scenes::Active()->Name(), "Reef");

    std::vector<std::string> unloaded;
    Scenes::OnUnloaded.Subscribe(loader, [&](const std::string& name) { unloaded.push_back(name); });
    loader->UnloadAllScenesExcept(2, done);
    Advance(1);
    // The loader outlives the local vector, so the callback must be removed before the test ends.
    Scenes::OnUnloaded.UnsubscribeAll(loader);
    // Dune, index 2, is kept. The others go in the order Reef, Cove, although Cove was loaded
    // first.
    EXPECT_THAT(unloaded, ElementsAre("Reef", "Cove"));
    EXPECT_EQ(calls, 2);

    ExpectError("empty list");
    loader->LoadScenesAsync({}, LoadMode::Single, done);
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, ALoadByNameHappensBehindTheWipe)
{
    const auto wipe = Instantiate(Prefab<SceneTransition>("scene_transition"));
    const Ref<Canvas> canvas = wipe->GetComponentInChildren<Canvas>();
    Advance(0.3);
    loader->LoadSceneAsync("Cove", done);
    Advance(0.55);
    // The old scene stays active while the wipe closes, so the change is never seen.
    EXPECT_EQ(Scenes::Active()->Name(), "Reef");
    EXPECT_TRUE(canvas->IsActiveAndEnabled());

    ASSERT_TRUE(StepUntil([this] { return calls == 1; }));
    EXPECT_EQ(Scenes::Active()->Name(), "Cove");
    EXPECT_FALSE(canvas->IsActiveAndEnabled());
    // The callback comes once the canvas is hidden, a little before the transition counts as over.
    EXPECT_TRUE(wipe->IsSceneTransiting());
    Advance(0.25);
    EXPECT_FALSE(wipe->IsSceneTransiting());

    wipe->TransitIn();
    // Killing the tween partway must still leave the canvas hidden, or it would go on covering the
    // screen.
    Tween::KillAll();
    EXPECT_FALSE(canvas->IsActiveAndEnabled());

    // A later scene's wipe neither takes over nor opens; the wipe's full radius is the screen's diagonal.
    const auto later = Instantiate(Prefab<SceneTransition>("scene_transition"));
    EXPECT_EQ(SceneTransition::Instance, wipe);
    EXPECT_FALSE(wipe->IsSceneTransiting());
    Screen::SetSize({1080, 1920});
    const Ref<Material> mask = wipe->GetComponentInChildren<Image>(Inactive::Include)->GetMaterial();
    // The root of 1080² + 1920² is about 2202.9.
    EXPECT_NEAR(mask->Properties.GetFloat("_RadiusMax"), 2202.9f, 0.1f);
    // Each wipe has its own material, so setting one's radius leaves the other alone.
    EXPECT_NE(later->GetComponentInChildren<Image>(Inactive::Include)->GetMaterial(), mask);
}

} // namespace
