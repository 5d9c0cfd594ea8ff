/*
 * Drives the animator with a small state machine written as text, and with the crab's real one,
 * and checks poses, state changes and the events it sends. A listener on the parent object writes
 * down each event it hears, and a test takes that list and empties it between phases. Triggers and
 * parameters are set first and take effect when time advances, either for the whole engine or for
 * the animator alone. The exact positions follow from the clips' offsets, which are added to the
 * model's rest pose.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/content/Register.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ClipListener : public Component {
    ENGINE_TYPE(ClipListener, Component)

public:
    void Hear(const std::string& text) { Heard.push_back(text); }
    // The crab's events name their methods in full; this one receives the event's text and the
    // method below stands for the end of a jump.
    void Weapon_AnimEvent(const std::string& text) { Hear(text); }
    void JumpAttackEnded_AnimEvent() { Hear("landed"); }
    // Lets an event switch off the very object whose animator is sending it.
    void Vanish() { SetObjectActive(false); }

    std::vector<std::string> Heard;
};

REGISTER(ClipListener, Hear, Weapon_AnimEvent, JumpAttackEnded_AnimEvent, Vanish);

// Idle blends from 1 to 3 as Move goes from 0 to 2. Attack leads on to Recover, and both send
// events, two of them under the name "hit". The swing clip moves a part that the test model lacks,
// so it matters only for its length and events. Stun is the one urgent state, and Wave plays on a
// layer of its own.
constexpr const char* Controller = R"(
asset: AnimatorController
receiver: Hear
parameters: {Move: Float, Attack: Trigger, Taunt: Trigger, Stunned: Bool, Rate: [Float, 1], Wave: Trigger}
states:
  Idle: {blend: Move, clips: {0: low, 2: high}}
  Attack: {clip: swing, when: Attack, speed: Rate, next: Recover, events: {start: 0, hit: [0.4, 0.6], end: 1}}
  Recover: {clip: swing, events: {recovered: 0.5}}
  Taunt: {clip: swing, when: Taunt, events: {taunt: 0}}
  Stun: {clip: high, during: Stunned, urgent: true, fade: 1}
  Spin: {clip: swing, loop: true, events: {lap: 0.5}}
  Wave: {clip: wave, when: Wave, layer: 1, mirror: true, hold: true, fade: 0}
clips:
  low: {loop: true, tracks: {Body.y: 1}}
  high: {loop: true, tracks: {Body.y: 3}}
  swing: {length: 1, tracks: {Missing.x: 1}}
  wave: {tracks: {ArmR.x: 2, Body.y: 5}}
)";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { Content::AddFile("test/machine.yaml", Controller); }

    // Puts the listener on the parent and the model with its animator below it, so events have to
    // find their receiver further up.
    void Spawn(const std::string& model)
    {
        const Ref<SceneObject> top = InstantiateYaml("{name: Top, ClipListener: {}, children: [" + model + "]}");
        listener = top->GetComponent<ClipListener>();
        animator = top->GetComponentInChildren<Animator>();
    }
    // Body rests at a height of 10, which makes an offset that is added distinguishable from a
    // position that is set.
    void SpawnWith(const std::string& controller = "test/machine")
    {
        Spawn("{name: Model, Animator: {controller: " + controller +
              "}, children: [{name: Body, position: [0, 10, 0]}, {name: ArmR}, {name: ArmL}]}");
    }
    Ref<Transform> Limb(std::string_view name) const { return animator->GetTransform()->FindDescendant(name); }
    // Hands over what was heard and leaves the list empty, so the next check sees new events only.
    std::vector<std::string> TakeHeard() const { return std::exchange(listener->Heard, {}); }

    Ref<ClipListener> listener;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, SendsEveryEventOnceAtAnySpeed)
{
    SpawnWith();
    // At 0.3 the one-second swing takes 3.3 s, and Attack and Recover together about 6.7 s, which
    // fits into the 8 s. At 5000 one frame passes both clips many times over, and still no event
    // may be lost or repeated.
    for (const float speed : {0.3f, 1.0f, 47.0f, 5000.0f}) {
        animator->Speed = speed;
        animator->SetTrigger("Attack");
        Advance(8);
        EXPECT_THAT(TakeHeard(), ElementsAre("start", "hit", "hit", "end", "recovered")) << speed;
        EXPECT_EQ(animator->CurrentState(), "Idle");
    }

    animator->Speed = 1;
    animator->Play("Spin");
    // Laps reach their middle at 0.5, 1.5, 2.5 and 3.5 s, hence four events from a single step.
    // The time goes on to 3.6 and does not start again with each lap.
    animator->Advance(3.6f);
    EXPECT_EQ(TakeHeard().size(), 4u);
    EXPECT_NEAR(animator->CurrentTime(), 3.6f, 1e-4f);
}

TEST_F(AnimatorTest, OnlyAnUrgentStateInterruptsOwedEvents)
{
    SpawnWith();
    animator->SetTrigger("Attack");
    Step();
    // Taunt has to wait: it starts only after Attack and Recover have sent their last events.
    animator->SetTrigger("Taunt");
    Advance(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("start", "hit", "hit", "end", "recovered", "taunt"));

    animator->SetTrigger("Attack");
    Step();
    // The urgent state cuts the attack off at once, so what was still to come after "start" is
    // dropped and not sent later.
    animator->SetBool("Stunned", true);
    animator->SetTrigger("Taunt");
    Advance(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("start"));
    // The trigger set during the stun is still waiting. Without this reset, Taunt would begin as
    // soon as the stun ends.
    animator->ResetTrigger("Taunt");
    animator->SetBool("Stunned", false);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BlendsFadesAndLayersAddToTheRestPose)
{
    SpawnWith();
    // No clip touches the scale, so it has to be the same at the end.
    Limb("Body")->SetLocalScale(7);
    animator->SetFloat("Move", 0.5f);
    animator->Advance(0);
    // Move at 0.5 is a quarter of the way from 0 to 2, so the offset is 1 + 0.25 * 2 = 1.5 above
    // the rest height of 10.
    EXPECT_FLOAT_EQ(Limb("Body")->LocalPosition().y, 11.5f);

    animator->SetBool("Stunned", true);
    animator->Advance(0.5f);
    // Half of the one-second fade has passed, so the offset lies midway between 1.5 and 3, at
    // 2.25.
    EXPECT_FLOAT_EQ(Limb("Body")->LocalPosition().y, 12.25f);

    animator->SetTrigger("Wave");
    animator->Advance(5);
    // The finished fade gives 3 and the wave's layer adds its 5 on top: 10 + 3 + 5 = 18. The wave
    // still counts after 5 s because its state holds.
    EXPECT_FLOAT_EQ(Limb("Body")->LocalPosition().y, 18);
    // Mirroring moves the right arm's 2 to the left arm as -2 and leaves the right arm at rest.
    EXPECT_FLOAT_EQ(Limb("ArmL")->LocalPosition().x, -2);
    EXPECT_FLOAT_EQ(Limb("ArmR")->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(Limb("Body")->LocalScale().x, 7);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingRewinds)
{
    // The derived controller removes an event and a whole state with "~" and adds a method call
    // halfway through the attack.
    SpawnWith("{extends: test/machine, states: {Attack: {events: {hit: ~, Vanish(): 0.5}}, Taunt: ~}}");
    EXPECT_FALSE(animator->HasState("Taunt"));
    animator->SetTrigger("Attack");
    Step();
    animator->SetEnabled(false);
    Advance(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("start"));

    // The frozen attack resumes where it stopped, without a second "start", and reaches the event
    // that deactivates the object.
    animator->SetEnabled(true);
    animator->SetTrigger("Attack");
    Advance(2);
    ASSERT_FALSE(animator->IsActiveAndEnabled());
    listener->SetObjectActive(true);
    Advance(2);
    // Deactivating also discards the trigger set above. Had it survived, the reactivated animator
    // would attack again and "start" would be heard.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_TRUE(animator->IsPlaying("Base Layer.Idle"));
}

TEST_F(AnimatorTest, ReportsNamesThatLeadNowhere)
{
    Content::AddFile("test/broken.yaml",
                     "{asset: AnimatorController, states: {Idle: {clip: a, when: b, next: c, events: {d: 0}}}}");
    Problems problems;
    Assets::Load<AnimatorController>("test/broken")->Validate(problems);
    // One error for each of the names a, b, c and d, so the check does not stop at the first.
    EXPECT_EQ(problems.errors.size(), 4u);
}

TEST_F(AnimatorTest, TheCrabSendsEachWeaponsEvents)
{
    Spawn("{prefab: models/crab/crab}");
    // Indexed by the attack id. Both hands share these lists, and the side is put in front when
    // the expected names are built.
    const std::vector<std::string> byAttackId[] = {
        {"PlaySlashEffect", "DealDamage", "Recovered"},
        {"ParticleStart", "AttackStarted", "AttackEnded", "Recovered"},
        {"AttackStarted", "DealDamage", "Recovered"},
        {"ParticleStart", "AttackStarted", "AttackEnded", "OpenUmbrella", "SplashParticleStart", "SplashDamage",
         "CloseUmbrella", "Recovered"},
    };
    for (const std::string side : {"Right", "Left"}) {
        for (int id = 0; id < 4; ++id) {
            animator->SetInt(side + " Hand Attack ID", id);
            animator->SetTrigger(side + " Attack");
            Advance(1);
            std::vector<std::string> expected;
            for (const std::string& name : byAttackId[id])
                expected.push_back(side + "_" + name + "_AnimEvent");
            EXPECT_EQ(TakeHeard(), expected);
        }
    }

    // With this flag set, the plain attack trigger plays the jump, which sends the right hand's
    // events and then its own ending.
    animator->SetBool("JumpAttack", true);
    animator->SetTrigger("Attack");
    Advance(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("Right_PlaySlashEffect_AnimEvent", "Right_DealDamage_AnimEvent", "landed"));
}

TEST_F(AnimatorTest, TheCrabDiesAndRevivesInWater)
{
    Spawn("{prefab: models/crab/crab}");
    animator->SetBool("IsSwimming", true);
    Step();
    animator->SetBool("Dead", true);
    Advance(3);
    // Body's up direction points almost straight down, so the dead crab floats on its back.
    EXPECT_LT(Limb("Body")->Up().y, -0.9f);
    animator->SetBool("Dead", false);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Revive");
    Advance(1.5);
    // The swimming flag was never cleared, so reviving leads back to Swim, with the body upright
    // again.
    EXPECT_EQ(animator->CurrentState(), "Swim");
    EXPECT_GT(Limb("Body")->Up().y, 0.9f);
}

} // namespace
