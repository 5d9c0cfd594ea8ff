/*
 * Checks how teleporters move their objects on a small navigation floor. Objects are built from
 * short YAML texts that name just the components a test needs, and the final position shows which
 * way the move went: onto the mesh, plainly to the spot, or through another component that took
 * over. Anchors and the limit of one teleporter per object are covered at the end.
 */
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Prefab.h"
#include "tests/support/EngineTest.h"
#include "tools/teleport/Teleport.h"

namespace TeleportSystem {

/// Moves its object by a fixed step from wherever it is asked to go, so a test can tell who moved it.
class SteppingMover : public Component, public ITeleportable {
    ENGINE_TYPE(SteppingMover, Component)

public:
    Ref<Object> TeleportSource() const override { return GetSceneObject(); }
    void TeleportTo(Vec3 position) override { GetTransform()->SetPosition(position + Vec3(0, 0, 100)); }
};

// Registration lets the YAML below create the component by its qualified name.
REGISTER(SteppingMover);

namespace {

class TeleportTest : public EngineTest {
protected:
    // The floor is 40 by 40, so x = 100 lies far outside it and serves as a spot without mesh.
    TeleportTest() { InstantiateYaml("NavFloor: {size: [40, 1, 40]}"); }

    // Doubled braces are literal ones in the format string, so "Teleporter: {}" becomes the YAML
    // map "{Teleporter: {}}".
    static Ref<SceneObject> Thing(std::string_view keys) { return InstantiateYaml(fmt::format("{{{}}}", keys)); }
    static Vec3 Where(const Ref<SceneObject>& object) { return object->GetTransform()->Position(); }
};

TEST_F(TeleportTest, TheFirstEnabledTeleporterIsUsedAndTheOthersAreWarnedAbout)
{
    EXPECT_FALSE(Teleporter::Instance());
    const Ref<SceneObject> first = Thing("name: First, UniversalTeleporter: {}");
    const Ref<SceneObject> second = Thing("name: Second, UniversalTeleporter: {}");
    EXPECT_EQ(Teleporter::Instance()->GetSceneObject(), first);
    EXPECT_GE(Logged(LogLevel::Warning, "Using 'First'"), 1);
    // Switching the first one off is enough for Instance to hand over to the second.
    first->SetActive(false);
    EXPECT_EQ(Teleporter::Instance()->GetSceneObject(), second);
}

TEST_F(TeleportTest, TheUniversalTeleporterWarpsSnapsOrPlacesAndYieldsToAnotherMover)
{
    const Ref<SceneObject> walker = Thing("NavAgent: {}, UniversalTeleporter: {}");
    // The spot is 2 above the floor, so a plain placement would leave y at 2 and fail the check
    // for 0.
    walker->GetComponent<Teleporter>()->TeleportTo({5, 2, 5});
    Step();
    EXPECT_NEAR(Where(walker).x, 5, 0.01);
    EXPECT_NEAR(Where(walker).y, 0, 0.2) << "snapped onto the floor";

    // Off the mesh the object still goes exactly where asked; it does not stay behind.
    walker->GetComponent<Teleporter>()->TeleportTo({100, 0, 0});
    EXPECT_EQ(Where(walker), Vec3(100, 0, 0)) << "no mesh within the radius";

    // With its agent disabled the object is not snapped either, so the height of 7 remains.
    const Ref<SceneObject> idle = Thing("NavAgent: {enabled: false}, UniversalTeleporter: {}");
    idle->GetComponent<Teleporter>()->TeleportTo({3, 7, 3});
    EXPECT_EQ(Where(idle), Vec3(3, 7, 3));

    const Ref<SceneObject> stepping = Thing("UniversalTeleporter: {}, TeleportSystem.SteppingMover: {}");
    // The call goes to the teleporter, but the extra 100 on z shows that SteppingMover made the
    // move.
    stepping->GetComponent<Teleporter>()->TeleportTo({1, 0, 1});
    EXPECT_EQ(Where(stepping), Vec3(1, 0, 101));
    EXPECT_EQ(stepping->GetComponent<Teleporter>()->TeleportSource(), Ref<Object>(stepping));
}

TEST_F(TeleportTest, ABareTeleporterNeedsAMoverAndSaysSo)
{
    const Ref<SceneObject> stuck = Thing("name: Stuck, position: [2, 0, 2], Teleporter: {}");
    stuck->GetComponent<Teleporter>()->TeleportTo({9, 0, 9});
    // Without another component to do the moving, the object stays where it was and a single
    // warning says why.
    EXPECT_EQ(Where(stuck), Vec3(2, 0, 2));
    EXPECT_EQ(Logged(LogLevel::Warning, "no other component implementing ITeleportable"), 1);

    const Ref<SceneObject> anchor =
        Thing("position: [4, 0, 6], TeleportAnchor: {m_MenuPath: Beach/Rock, m_Offset: [0, 1, 0]}");
    const Ref<TeleportAnchor> marked = anchor->GetComponent<TeleportAnchor>();
    // The offset is reported on its own and is not added to the position.
    EXPECT_EQ(marked->TeleportPosition(), Vec3(4, 0, 6));
    EXPECT_EQ(marked->TeleportOffset(), Vec3(0, 1, 0));
    EXPECT_EQ(marked->TeleportMenuPath(), "Beach/Rock");

    // An object takes one teleporter.
    for (const auto& [keys, refused] :
         {std::pair{"Teleporter: {}", false}, {"Teleporter: {}, UniversalTeleporter: {}", true}}) {
        Problems problems;
        // Both teleporters can be created on one object; the limit shows only in the errors that
        // Validate collects.
        Thing(keys)->GetComponent<Teleporter>()->Validate(problems);
        EXPECT_EQ(!problems.errors.empty(), refused) << keys;
    }
}

} // namespace
} // namespace TeleportSystem
