/*
 * Follows pooled objects from prewarming to destruction, using a small prefab and two pool keys
 * written as in-memory content. One pool belongs to the library, the other to a chapter object
 * whose destruction removes it.
 */
#include "engine/content/Content.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

class Pools : public EngineTest {
protected:
    Pools()
    {
        // The assets must be added before the library is created, because its YAML refers to them
        // by path. Shared warms three objects but holds two, which leaves one surplus.
        Content::AddFile("t/Dart.prefab.yaml", "PoolReleaser: {}");
        Content::AddFile("t/Shared.yaml",
                         "{asset: ObjectPoolKey, Prefab: t/Dart, m_PreWarmCount: 3, m_MaxCapacity: 2}");
        Content::AddFile("t/Local.yaml", "{asset: ObjectPoolKey, Prefab: t/Dart}");
        InstantiateYaml("ObjectPoolLibrary: {m_PreWarmPos: ., m_ObjectPoolItemSo: {m_ObjectPoolItems: [t/Shared]}}");
    }

    static Ref<SceneObject> Take(std::string_view key)
    {
        return ObjectPoolLibrary::Instance->GetPooledItem(Assets::Load<ObjectPoolKey>(key));
    }
};

TEST_F(Pools, WarmedObjectsComeBackByThemselvesAndTheSurplusIsDestroyed)
{
    // Names count from zero, so this is the third and surplus object. It is still active after 2.9
    // seconds and gone after 3.1.
    const Ref<SceneObject> last = SceneObject::Find("Dart - 2");
    Advance(2.9);
    EXPECT_TRUE(last->IsActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(last);
    EXPECT_EQ(Take("t/Shared")->Name(), "Dart - 1");
}

TEST_F(Pools, AChapterTakesItsOwnPoolsWithItAndLeavesSharedOnes)
{
    const Ref<SceneObject> chapter =
        InstantiateYaml("ObjectPoolChapterData: {m_ChapterPoolSet: {m_ObjectPoolItems: [t/Local, t/Shared]}}");
    EXPECT_EQ(Logged("'Shared' registered twice"), 1);
    const Ref<SceneObject> inUse = Take("t/Local");
    Destroy(chapter);
    // The step lets the destruction take effect before the pool is asked again.
    Step();

    ExpectError("no pool for the key 'Local'");
    EXPECT_FALSE(inUse || Take("t/Local"));
    EXPECT_TRUE(Take("t/Shared"));
}

} // namespace
} // namespace Pelanor
