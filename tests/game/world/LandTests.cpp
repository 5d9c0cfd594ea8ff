/*
 * Checks the rules of the ground without playing the game: ways between areas, area numbers, the
 * walls that tell areas apart, and respawn keys of timed zones. The first test loads the real
 * chapter scenes and asks the navigation for paths; the others build small trees from YAML and
 * call the components directly. State carries over from step to step within a test, so the order
 * of the calls is part of what is checked.
 */
#include "engine/content/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/world/areas/Area.h"
#include "game/world/areas/AreaDetector.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

using Land = EngineTest;

// The target must have walkable ground within 1 of it, and the path must be complete; one that
// ends short of the target counts as blocked.
bool CanWalk(Vec3 from, Vec3 to)
{
    return Navigation::Sample(to, 1) && Navigation::FindPath(from, to).status == NavPathStatus::Complete;
}

TEST_F(Land, EachPassIsTheOnlyWayIntoItsAreaAndThePlotsCanBeReached)
{
    // Both area numbers are inclusive, and the plots are offsets from an area's centre, so one
    // list serves every area of the chapter.
    struct Chapter {
        std::string_view scene;
        int first, last;
        std::vector<Vec3> plots;
    };
    const std::vector<Chapter> chapters{
        {"Chapter1 Environment Main",
         1,
         10,
         {Vec3(0, 0, -11), Vec3(10, 0, -12), Vec3(-12, 0, -12), Vec3(9, 0, 13), Vec3(18, 0, -1)}},
        {"Chapter2 Environment Main", 2, 5, {Vec3(0, 0, -11), Vec3(8, 0, 2), Vec3(-8, 0, 12)}},
    };
    for (const Chapter& chapter : chapters) {
        Scenes::LoadNow(chapter.scene);
        for (int area = chapter.first; area <= chapter.last; ++area) {
            SCOPED_TRACE(std::string(chapter.scene) + " area " + std::to_string(area));
            // Centres lie 44 apart along z. Area 3 is centred on 88, its pass is at 66, and the
            // walk starts at 59, still on the near side.
            const Vec3 center(0, 0, 44 * (area - 1));
            const Vec3 pass = center + Vec3(0, 0, area == 1 ? -20 : -22);
            const Vec3 before = pass - Vec3(0, 0, 7);
            for (const Vec3 plot : chapter.plots)
                EXPECT_TRUE(CanWalk(before, center + plot)) << plot.x << ", " << plot.z;

            // The plots were reached with the pass open. With a gate 12 wide across it the centre
            // must be out of reach, which shows that no other way leads in.
            const Ref<SceneObject> gate = InstantiateYaml("NavObstacle: {size: [12, 2, 1]}");
            gate->GetTransform()->SetPosition(pass);
            EXPECT_FALSE(CanWalk(before, center));
            // Taken away so that it cannot stand in the way of the areas still to be checked.
            gate->SetActive(false);
        }
    }
}

TEST_F(Land, AreasAreNumberedByTheirNames)
{
    const Ref<SceneObject> root = InstantiateYaml(
        "{AreaManagerHelper: {}, children: [{name: Area3}, {name: Beach}, {name: ' Area 12 '}, {name: Area-2}]}");
    std::vector<int> numbers;
    for (const Ref<Area>& area : AreaManagerHelper::Instance->areas)
        numbers.push_back(area->AreaNumber);
    // Listed in the order of the children. Spaces are ignored and a minus sign counts, while
    // Beach, having no number, is left out.
    EXPECT_EQ(numbers, (std::vector{3, 12, -2}));
    // Beach still gets a component, with number 0, but asking for area 0 must not find it.
    EXPECT_EQ(root->GetTransform()->Find("Beach")->GetComponent<Area>()->AreaNumber, 0);
    EXPECT_FALSE(AreaManagerHelper::Instance->GetAreaByAreaNumber(0));
    // There is no area 4 here; the call only has to come through without failing.
    AreaManagerHelper::Instance->SetAsActiveArea(4, false);
}

TEST_F(Land, AWallSendsTheCrabToTheSideItLeavesTowardsAndHoldsBackItsPopupForTheCooldown)
{
    GameLayerTag::InitializeSingletonFromResources();
    InstantiateYaml("AreaDetectorManager: {}");
    const Ref<AreaDetector> wall = InstantiateYaml("AreaDetector: {m_FrontAreaId: {AreaNumber: 2}, m_BackAreaId: "
                                                   "{AreaNumber: 1}, m_PopupCooldownSeconds: 5}")
                                       ->GetComponent<AreaDetector>();
    const Ref<SceneObject> crab = InstantiateYaml("SphereCollider: {}");
    crab->SetLayer(GameLayerTag::Instance->PlayerLayer());
    const Ref<SceneObject> stranger = InstantiateYaml("SphereCollider: {}");
    stranger->SetLayer(GameLayerTag::Instance->PlayerLayer() + 1);
    AreaDetectorManager& manager = *AreaDetectorManager::Instance;
    Step();

    // Calls the exit handler directly, so the side is decided by the position just set and no
    // physics step is involved.
    const auto leave = [&](const Ref<SceneObject>& who, Vec3 at) {
        who->GetTransform()->SetPosition(at);
        wall->HandleExit(*wall->GetTransform(), *who->GetComponent<Collider>());
        return std::pair(manager.CurrentArea.AreaNumber, manager.ShouldShowPopupForCurrentAreaChange);
    };
    struct Case {
        const char* what;
        Ref<SceneObject> who;
        Vec3 at;
        std::pair<int, bool> after;
    };
    // The cases build on one another and no time passes between them. Only the first exit falls
    // outside a cooldown and may show the popup; the last one has to leave the result of the
    // fourth untouched.
    const std::vector<Case> cases{
        {"behind", crab, {0, 0, -1}, {1, true}},
        {"at the centre counts as in front, within the cooldown", crab, {0, 0, 0}, {2, false}},
        {"behind again", crab, {0, 0, -1}, {1, false}},
        {"exactly sideways counts as in front", crab, {3, 0, 0}, {2, false}},
        {"another layer changes nothing", stranger, {0, 0, -2}, {2, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leave(c.who, c.at), c.after) << c.what;

    Advance(5.1);
    // Leaving towards the sub-area it is in changes nothing, but uses the cooldown up.
    EXPECT_EQ(leave(crab, {0, 0, 1}), std::pair(2, false));
    EXPECT_EQ(leave(crab, {0, 0, -1}), std::pair(1, false));
}

TEST_F(Land, TimedZonesOfOneAreaMayNotShareARespawnKey)
{
    // The tree is inactive, so the zones are validated without being started.
    const Ref<SceneObject> root = InstantiateYaml(R"(
active: false
AreaManagerHelper: {}
children:
  - name: Area 1
    children:
      - {children: [{name: A, PreyZone: {m_SpawnType: Timed}}, {name: B, PreyZone: {m_SpawnType: Timed}}]}
      - {children: [{name: C, PreyZone: {m_SpawnType: Timed}}, {name: Regular, PreyZone: {}}]}
  - {name: Area 2, children: [{name: Rock}, {name: D, PreyZone: {m_SpawnType: Timed}}]})");
    std::string refused;
    for (const Ref<PreyZone>& zone : root->GetComponentsInChildren<PreyZone>(Inactive::Include)) {
        Problems problems;
        zone->Validate(problems);
        if (!problems.errors.empty())
            refused += zone->Name();
    }
    // A and C are each the first child of their group within Area 1, and so they clash. B is a
    // second child, but its counterpart in the other group is not timed, and D, also second,
    // belongs to another area.
    EXPECT_EQ(refused, "AC");
}

} // namespace
} // namespace Pelanor
