/*
 * Runs three enemy boats: one with a crew, one that throws out fish when hit, and one that patrols
 * between points. They die alike: OnDeath marks the boat dead, raises DeathEvent, stops the agent
 * and hands the body to Sink, whose callback releases or deactivates it. The patrol is a loop:
 * NextLeg sends the agent off, OnLegReached asks for the next leg, and Update breaks off for a
 * fight and resumes afterwards.
 */
#include "game/enemies/bosses/Boats.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "game/characters/pickups/CurrencyCollectible.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/props/CreatureAids.h"

namespace Pelanor::Characters::Enemy {

REGISTER(BoatBoss, m_BoatEnemies);
REGISTER(FishermanEntity, m_Fishes, m_FishesDirectionTransform, m_AngleRange, m_Distance, m_FishDropCountPerAttack,
         m_PlayerBody, m_EngineParticle, m_ItemSparkParticle, Get);
REGISTER(PirateBoatRange, m_EnemyBodyMesh, m_DelayAtStart, m_RestDelay, m_PatrolPoints, m_NavmeshUltra,
         m_EnemyTargetDetector);

namespace {

void ShakeOnHit(Ref<Transform> body) { Tween::ShakePosition(body, Vec3{0.25f, 0, 0.25f}, 0.25f, 5, 20, true); }

/// Tips over and goes down to `depth`; `onSunk` runs once it is under.
Sequence Sink(EnemyEntity& boat, float depth, Action onSunk)
{
    // Both tweens start at 0 and the longer takes 6 seconds, so onSunk runs 2 seconds after the
    // tilt has finished. The depth is the height to end at, not a distance below the start.
    const Ref<Transform> body = boat.GetTransform();
    return Sequence::Create(&boat)
        .Insert(0, Tween::LocalRotate(body, body->LocalEuler() + Vec3{60, 0, 0}, 4))
        .Insert(0, Tween::MoveY(body, depth, 6).SetEase(Ease::Linear))
        .AppendCallback(onSunk);
}

/// An agent would hold the boat on the water while it sinks.
void StopAgent(OptionalRef<NavAgent> agent)
{
    if (!agent)
        return;
    if (agent->IsEnabled())
        agent->IsStopped = true;
    agent->SetEnabled(false);
}

} // namespace

void BoatBoss::OnCreate()
{
    Base::OnCreate();
    // Tied to OnSpawned so that a boat reused from the pool gets back the crew that OnDeath
    // switched off.
    OnSpawned.Subscribe(this, &BoatBoss::ReviveCrew);
}

void BoatBoss::OnEnable()
{
    Base::OnEnable();
    for (const Ref<EnemyEntity>& crew : m_BoatEnemies)
        if (crew)
            crew->SetObjectActive(true);
}

void BoatBoss::ReviveCrew()
{
    // Each crew member is spawned with the boat: full health, alive, and its brain back at rest.
    for (const Ref<EnemyEntity>& crew : m_BoatEnemies) {
        if (!crew)
            continue;
        crew->SetObjectActive(true);
        crew->SetAsSpawned(nullptr);
    }
}

void BoatBoss::OnDamage(int, int currentHealth, HealthComponent::DamageType, bool, std::optional<DamageType>)
{
    // The killing hit does not shake the boat, as OnDeath moves the same body.
    if (currentHealth != 0)
        ShakeOnHit(GetTransform());
}

void BoatBoss::OnDeath()
{
    // Not the ordinary death: it stays in sight, and goes down.
    SetAsDead(true);
    DeathEvent.Raise(this);
    for (const Ref<EnemyEntity>& crew : m_BoatEnemies)
        if (crew)
            crew->SetObjectActive(false);
    // Its agent, too, would hold it on the water.
    StopAgent(m_Agent);
    _sinking.Kill();
    // The boat returns to the pool only after it has sunk, while the monitor below is told of the
    // death at once.
    _sinking = Sink(*this, -15, {this, [this] { PoolRelease(); }});
    if (EnemyMonitor::Instance)
        EnemyMonitor::Instance->OnEnemyDeath(this);
}

void FishermanEntity::OnDamage(int, int currentHealth, HealthComponent::DamageType, bool, std::optional<DamageType>)
{
    if (currentHealth == 0)
        return;
    if (m_ItemSparkParticle)
        m_ItemSparkParticle->Stop();
    // The count may exceed what is left of the pile: with 2 fish and a count of 3, the third call
    // does nothing.
    for (int i = 0; i < m_FishDropCountPerAttack; ++i)
        ThrowFish();
    ShakeOnHit(GetTransform());
}

void FishermanEntity::OnDeath()
{
    SetAsDead(true);
    DeathEvent.Raise(this);
    StopAgent(m_Agent);
    // Null entries cannot hold this loop up, because ThrowFish advances _fishIndex before it looks
    // at the fish.
    while (_fishIndex < Count(m_Fishes))
        ThrowFish();
    if (m_PlayerBody)
        m_PlayerBody->SetActive(false);
    if (m_EngineParticle)
        m_EngineParticle->Stop();
    _sinking.Kill();
    _sinking = Sink(*this, -12, {this, [this] { SetObjectActive(false); }});
}

// Replaces the list with the collectibles below the boat, inactive ones included.
void FishermanEntity::Get() { m_Fishes = GetComponentsInChildren<CurrencyCollectible>(Inactive::Include); }

void FishermanEntity::Start()
{
    Base::Start();
    // The top of the pile goes first.
    std::ranges::stable_sort(m_Fishes, std::greater{}, [](const Ref<CurrencyCollectible>& fish) {
        // A null entry gets the lowest key and goes to the back: heights 0.4, null and 1.2 become
        // 1.2, 0.4, null.
        return fish ? fish->GetTransform()->Position().y : -Math::Infinity;
    });
}

void FishermanEntity::ThrowFish()
{
    if (_fishIndex >= Count(m_Fishes))
        return;
    const Ref<CurrencyCollectible> fish = m_Fishes[static_cast<std::size_t>(_fishIndex++)];
    if (!fish)
        return;
    const Ref<Transform> body = fish->GetTransform();
    const Vec3 from = GetTransform()->Position();
    // Once detached, the fish neither sails nor sinks with the boat.
    body->SetParent(nullptr);
    body->SetPosition(from);
    // A boat drawn without a direction node throws its catch ahead of itself.
    const Vec3 ahead = m_FishesDirectionTransform ? m_FishesDirectionTransform->Forward() : GetTransform()->Forward();
    // A range of 90 gives a turn between -45 and 45 around the upward axis.
    const float turn = Random::Range(-m_AngleRange / 2, m_AngleRange / 2);
    const Vec3 target = from + Math::AngleAxis(turn, Math::Up) * ahead * m_Distance;
    // The fish moves evenly in x and z for 0.5 seconds while its height rises by 1.5 in the first
    // half and falls in the second, which together make an arc.
    Tween::MoveX(body, target.x, 0.5f).SetEase(Ease::Linear);
    Tween::MoveZ(body, target.z, 0.5f).SetEase(Ease::Linear);
    Sequence::Create(body)
        .Append(Tween::MoveY(body, from.y + 1.5f, 0.25f).SetEase(Ease::OutSine))
        .Append(Tween::MoveY(body, target.y, 0.25f).SetEase(Ease::InSine));
    Tween::Delay(fish, 0.5f, [fish] { fish->PrepareToCollect(); }).Unscaled();
}

void PirateBoatRange::OnCreate()
{
    Base::OnCreate();
    // Offsets are taken here, while the points still hang below the boat, because LayOutPatrol
    // moves them out. Points placed elsewhere are not recorded and keep their place.
    for (const Ref<Transform>& point : m_PatrolPoints)
        if (point && point->IsChildOf(GetTransform()))
            _authoredPoints.emplace_back(point, GetTransform()->InverseTransformPoint(point->Position()));
    OnSpawned.Subscribe(this, &PirateBoatRange::LayOutPatrol);
}

void PirateBoatRange::LayOutPatrol()
{
    const Ref<Transform> body = GetTransform();
    for (const auto& [point, offset] : _authoredPoints) {
        // Left under the boat, the points would travel along with it and never be reached. The
        // stored offsets lay the route out again around the place where the boat has spawned.
        point->SetParent(body->Parent());
        point->SetPosition(body->TransformPoint(offset));
    }
    // From -1 the next call to NextLeg goes to point 0, and Update makes that call since
    // _isPatrolling is false.
    _pointIndex = -1;
    _isPatrolling = false;
    _restDelay = m_DelayAtStart ? m_RestDelay : 0;
}

void PirateBoatRange::Start()
{
    Base::Start();
    _restDelay = m_DelayAtStart ? m_RestDelay : 0;
    NextLeg();
}

void PirateBoatRange::NextLeg()
{
    if (m_PatrolPoints.empty() || !m_Agent)
        return;
    m_Agent->Speed = m_EnemyData->m_NormalSpeed;
    _isPatrolling = true;
    m_Agent->IsStopped = false;
    // With 3 points the index runs 0, 1, 2 and back to 0.
    _pointIndex = (_pointIndex + 1) % static_cast<int>(m_PatrolPoints.size());
    _legDelay.Kill();
    _legDelay = Tween::Delay(this, _restDelay, [this] {
        const Ref<Transform> point = m_PatrolPoints[static_cast<std::size_t>(_pointIndex)];
        if (point && m_Agent->IsActiveAndEnabled())
            m_NavmeshUltra->SetDestinationWithCallback(point->Position(), {this, &PirateBoatRange::OnLegReached});
    });
    // Only the first leg can go without a wait; those after it get the full rest.
    _restDelay = m_RestDelay;
}

void PirateBoatRange::OnLegReached()
{
    // A leg that ends in a fight is not followed by the next.
    if (_isPatrolling && !IsDead)
        NextLeg();
}

void PirateBoatRange::Update()
{
    if (IsDead)
        return;
    if (m_EnemyTargetDetector && m_EnemyTargetDetector->CurrentTarget) {
        _isPatrolling = false;
        // Otherwise a leg still waiting out its rest would sail it off in mid-fight.
        _legDelay.Kill();
        return;
    }
    // The fight has cleared the flag but not the index, so a boat stopped on its way to point 1
    // goes on with point 2.
    if (!_isPatrolling)
        NextLeg();
}

void PirateBoatRange::OnDamage(int, int currentHealth, HealthComponent::DamageType, bool, std::optional<DamageType>)
{
    if (currentHealth != 0)
        ShakeOnHit(GetTransform());
}

void PirateBoatRange::OnDeath()
{
    SetAsDead(true);
    DeathEvent.Raise(this);
    StopAgent(m_Agent);
    // A leg still waiting out its rest would set a sinking boat sailing.
    _legDelay.Kill();
    if (m_EnemyBodyMesh)
        m_EnemyBodyMesh->SetActive(false);
    _sinking.Kill();
    _sinking = Sink(*this, -12, {this, [this] { SetObjectActive(false); }});
    if (EnemyMonitor::Instance)
        EnemyMonitor::Instance->OnEnemyDeath(this);
}

} // namespace Pelanor::Characters::Enemy
