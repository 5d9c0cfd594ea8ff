/*
 * Checks collision notices and spatial queries. A logging component on the colliders writes each
 * enter, exit, hit and part into one shared list, and a test steps some frames and compares the
 * lines in order. Colliders are made from YAML keys, with layers deciding which of them meet. The
 * query tests read volumes directly, without waiting for a physics step.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Register.h"
#include "engine/physics/PhysicsBody.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by all logs so that the order between objects shows. Notices empties it on each call,
// which keeps one check from seeing the lines of the one before.
std::vector<std::string> s_Notices;

/// Notes each notice but the stays as "Zone enter Crab".
class ContactLog : public Component {
    ENGINE_TYPE(ContactLog, Component)

public:
    void FixedUpdate() override { ++steps; }
    void OnTriggerEnter(Collider& other) override
    {
        Note("enter", other);
        // Remembers how many fixed hooks had run when the notice came, which tells whether the
        // notice came before or after the hook of its step.
        stepsAtEnter = steps;
        if (hideOnEnter)
            SetObjectActive(false);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.collider); }

    int steps = 0, stays = 0, stepsAtEnter = 0;
    bool hideOnEnter = false;

private:
    void Note(std::string_view what, const Collider& other) const
    {
        s_Notices.push_back(fmt::format("{} {} {}", Name(), what, other.Name()));
    }
};

// Makes the type and its field known to the YAML texts, where the shot sets hideOnEnter.
REGISTER(ContactLog, hideOnEnter);

class PhysicsTest : public EngineTest {
protected:
    static Ref<Collider> Make(std::string_view keys)
    {
        const Ref<SceneObject> object = InstantiateYaml(fmt::format("{{{}}}", keys));
        // The keys may already hold a ContactLog with settings; adding another would note
        // everything twice.
        object->GetOrAddComponent<ContactLog>();
        return object->GetComponent<Collider>();
    }

    std::vector<std::string> Notices(int frames = 3)
    {
        Step(frames);
        return std::exchange(s_Notices, {});
    }
};

// One triangle at height 0, without thickness.
constexpr std::string_view Floor = "MeshCollider: {triangles: [[-50, 0, -50], [0, 0, 50], [50, 0, -50]]}";

} // namespace

TEST_F(PhysicsTest, BothSidesHearOfEnterStayAndExitAfterTheFixedHooks)
{
    const Ref<Collider> zone = Make("name: Zone, layer: Zone, BoxCollider: {size: 4, trigger: true}");
    const Ref<Collider> crab = Make("name: Crab, layer: Player, position: [5, 0, 0], CapsuleCollider: {}");
    const Ref<ContactLog> log = zone->GetComponent<ContactLog>();
    EXPECT_THAT(Notices(), IsEmpty());

    const int stepsBefore = log->steps;
    // The zone's face is at x = 2 and the capsule reaches half a unit from its centre: at 2.4 it
    // extends to 1.9 and overlaps, at 2.6 to 2.1 and is out.
    crab->GetTransform()->SetPosition({2.4f, 0, 0});
    EXPECT_THAT(Notices(30), ElementsAre("Zone enter Crab", "Crab enter Zone"));
    // One more than before means that the fixed hook of the same step had already run when the
    // notice came.
    EXPECT_EQ(log->stepsAtEnter, stepsBefore + 1);
    // There is one stay for each step since the move, the one of the enter included.
    EXPECT_EQ(log->stays, log->steps - stepsBefore);

    crab->GetTransform()->SetPosition({2.6f, 0, 0});
    EXPECT_THAT(Notices(), ElementsAre("Zone exit Crab", "Crab exit Zone"));
}

TEST_F(PhysicsTest, SwitchingAndResizingAroundAStandingBody)
{
    // Made without a log, so the zone's side alone shows up in the notices.
    InstantiateYaml("{name: Crab, layer: Player, position: [3, 0, 0], SphereCollider: {}}");
    const auto zone = Make("name: Zone, layer: Zone, SphereCollider: {radius: 4, trigger: true, enabled: false}")
                          .As<SphereCollider>();
    EXPECT_THAT(Notices(), IsEmpty());

    zone->SetEnabled(true);
    EXPECT_THAT(Notices(), ElementsAre("Zone enter Crab"));
    // Off and on between two steps counts as a new meeting: an enter comes again, without an exit
    // before it.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    EXPECT_THAT(Notices(), ElementsAre("Zone enter Crab"));
    // The crab's near side is at 2.5, so a radius of 1 falls short of it; a scale of 3 brings the
    // zone back over it.
    zone->SetRadius(1);
    EXPECT_THAT(Notices(), ElementsAre("Zone exit Crab"));
    zone->GetTransform()->SetLocalScale(3);
    EXPECT_THAT(Notices(), ElementsAre("Zone enter Crab"));

    zone->SetEnabled(false);
    const int stays = zone->GetComponent<ContactLog>()->stays;
    EXPECT_THAT(Notices(), IsEmpty());
    EXPECT_EQ(zone->GetComponent<ContactLog>()->stays, stays);
}

TEST_F(PhysicsTest, OnlyLayersThatMeetNotifyAndNeverTwoFixedVolumes)
{
    Make("name: Zone, layer: Zone, SphereCollider: {trigger: true, fixed: true}");
    // The layers of the statue and the zone do meet, as the sensor shows below once it is on
    // Player; two fixed volumes still give no notice.
    InstantiateYaml("{name: Statue, layer: Player, SphereCollider: {fixed: true}}");
    const Ref<SceneObject> sensor = InstantiateYaml("{name: Sensor, layer: PlayerSensor, SphereCollider: {}}");
    EXPECT_THAT(Notices(), IsEmpty());

    sensor->SetLayer(Layers::Index("Player"));
    EXPECT_THAT(Notices(), ElementsAre("Zone enter Sensor"));

    // A layer changed while the collider is off holds once it is on again.
    sensor->SetActive(false);
    // Drops whatever the switch may have noted, so that the next check starts from an empty list.
    Notices();
    sensor->SetLayer(Layers::Index("PlayerSensor"));
    sensor->SetActive(true);
    EXPECT_THAT(Notices(), IsEmpty());
    sensor->SetLayer(Layers::Index("Player"));
    EXPECT_THAT(Notices(), ElementsAre("Zone enter Sensor"));
}

TEST_F(PhysicsTest, AFastShotHitsTheFirstThinThingOnItsWayAndNothingOnceItIsOff)
{
    // Far is made first, so the order of creation cannot give the right answer by chance. At 25
    // units a second the shot covers about 0.4 in a frame, more than the gap of 0.2 between the
    // plates, so both lie within one move and have to be sorted along the way.
    Make("name: Far, layer: Obstacle, position: [0, 0, 5.4], BoxCollider: {size: [4, 4, 0.01]}");
    Make("name: Near, layer: Obstacle, position: [0, 0, 5.2], BoxCollider: {size: [4, 4, 0.01]}");
    const Ref<Collider> shot = Make("name: Shot, layer: Projectile, SphereCollider: {radius: 0.05, trigger: true}, "
                                    "PhysicsBody: {velocity: [0, 0, 25]}, ContactLog: {hideOnEnter: true}");
    // Both sides hear of the hit although the shot switches itself off in its own notice, and
    // nothing follows from the plate behind.
    EXPECT_THAT(Notices(60), ElementsAre("Near enter Shot", "Shot enter Near"));
    EXPECT_EQ(shot->GetComponent<ContactLog>()->stays, 0);
}

TEST_F(PhysicsTest, AFallingBodyTouchesTheGroundAndIsNotStopped)
{
    // The ground carries no log, so just the stone's notices appear.
    InstantiateYaml(fmt::format("{{name: Ground, layer: Ground, {}}}", Floor));
    const Ref<Collider> stone = Make("name: Stone, layer: Projectile, position: [0, 3, 0], "
                                     "SphereCollider: {radius: 0.1}, PhysicsBody: {useGravity: true}");
    EXPECT_THAT(Notices(60), ElementsAre("Stone hit Ground", "Stone part Ground"));
    EXPECT_NEAR(stone->Body()->Velocity.y, -9.81f, 0.25f);
    // One second of falling from 3 covers about 4.9, plus a little for moving in whole steps, so
    // the stone ends well below the ground it touched.
    EXPECT_NEAR(stone->GetTransform()->Position().y, -2, 0.25f);
}

TEST_F(PhysicsTest, QueriesFollowEachKindOfVolumeWithoutWaitingForAStep)
{
    struct Case {
        std::string keys;
        // Height of the highest point above the object's position.
        float top;
    };
    for (const auto& [keys, top] :
         std::vector<Case>{{"SphereCollider: {radius: 1}, scale: [1, 1, -2]", 2},
                           {"BoxCollider: {size: [1, 2, 6], center: [0, 0, -1]}, rotation: [90, 0, 0]", 4},
                           {"CapsuleCollider: {radius: 0.5, height: 3}", 1.5f},
                           {"CapsuleCollider: {radius: 0.5, height: 3, direction: 0}", 0.5f},
                           {"CapsuleCollider: {radius: 2, height: 1}", 2},
                           {"ConvexCollider: {points: [[-1, 1, -1], [1, 1, -1], [0, 1, 1], [0, -1, 0]]}", 1},
                           {std::string(Floor), 0}}) {
        SCOPED_TRACE(keys);
        const Ref<Collider> collider = Make("layer: Enemy, " + keys);
        // Lets the collider settle at its first place, so that the queries after the move would
        // miss it if they used the state of the last step.
        Step(2);
        const Vec3 base(300, 0, -200);
        collider->GetTransform()->SetPosition(base);

        const std::optional<RaycastHit> hit = Physics::Raycast({base + Math::Up * 10, Math::Down}, 20);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, top, 0.01f);
        EXPECT_NEAR(hit->normal.y, 1, 0.01f);
        // The ray would need 10 - top to arrive and stops 0.1 short.
        EXPECT_FALSE(Physics::Raycast({base + Math::Up * 10, Math::Down}, 9.9f - top));
        EXPECT_NEAR(collider->ClosestPoint(base + Math::Up * 10).y, top, 0.01f);
        EXPECT_NEAR(collider->WorldBounds().Max().y, top, 0.01f);

        // One unit above the top, so a sphere of 1.05 just reaches the volume and one of 0.95 does
        // not.
        const Vec3 above = base + Math::Up * (top + 1);
        EXPECT_THAT(Physics::OverlapSphere(above, 1.05f), ElementsAre(collider));
        EXPECT_THAT(Physics::OverlapSphere(above, 0.95f), IsEmpty());
        EXPECT_THAT(Physics::OverlapSphere(above, 2, LayerMask::Of({"Player"})), IsEmpty());
        // The vector holds half sizes. Turned by 45 degrees the box points an edge downwards, 0.8
        // × √2 = 1.13 from its centre, which reaches; lying flat it extends 0.8 and does not.
        EXPECT_THAT(Physics::OverlapBox(above, Vec3(0.8f), Math::Euler(45, 0, 0)), ElementsAre(collider));
        EXPECT_THAT(Physics::OverlapBox(above, Vec3(0.8f), Math::Identity), IsEmpty());
        // The next case uses the same place and must not find this collider.
        collider->SetEnabled(false);
    }
}

TEST_F(PhysicsTest, RaysListHitsByDistanceAndSkipWhatTheyStartIn)
{
    // Made before the nearer one, so the hits have to be sorted by distance.
    const Ref<Collider> far = Make("position: [0, 0, 9], BoxCollider: {}");
    const Ref<Collider> near = Make("position: [0, 0, 4], SphereCollider: {trigger: true}");
    const Ref<Collider> around = Make("BoxCollider: {}");

    // The direction is two units long, yet the distances come out in world units: the box at 9 has
    // its face at 8.5.
    const std::vector<RaycastHit> hits = Physics::RaycastAll({Math::Zero, {0, 0, 2}}, Math::Infinity);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_NEAR(hits[1].distance, 8.5f, 0.01f);
    EXPECT_EQ(Physics::Raycast({Math::Zero, Math::Forward}, 20, LayerMask::All(), Triggers::Skip)->collider, far);
    // A point inside the volume is its own closest point.
    EXPECT_EQ(around->ClosestPoint({0.2f, 0.1f, 0}), Vec3(0.2f, 0.1f, 0));
}
