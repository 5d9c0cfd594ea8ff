#include "game/enemies/bosses/Tentacle.h"

#include "engine/animation/TailAnimator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/entity/EnemyMonitor.h"

namespace Pelanor::Characters::Enemy {

REGISTER(TentacleLegEntity, m_HitParticle);
REGISTER(TentacleParentEntity, m_TentacleLegEntities, m_Tail, m_HealthBarUI, GetTentacleLegEntities);

namespace {

constexpr float WiringDelay = 0.2f;
constexpr float SinkDepth = 30;
constexpr float SinkSeconds = 4;

} // namespace

void TentacleLegEntity::Update()
{
    if (CorrespondingTail)
        ProceduralPosition = CorrespondingTail->Position();
}

void TentacleLegEntity::HitEffect()
{
    Base::HitEffect();
    if (!m_HitParticle)
        return;
    const Ref<ParticleSystem> spark = Instantiate(m_HitParticle);
    spark->GetTransform()->SetPosition(ProceduralPosition);
    spark->WhenDone = ParticleEnding::Destroy;
    spark->Restart();
}

void TentacleLegEntity::OnDeath()
{
    // The creature dies as a whole; a part neither hides nor goes back to a pool by itself.
    SetAsDead(true);
    DeathEvent.Raise(this);
    if (EnemyMonitor::Instance)
        EnemyMonitor::Instance->OnEnemyDeath(this);
}

void TentacleLegEntity::Revive()
{
    ResetForSpawn();
    if (m_Collider)
        m_Collider->SetEnabled(true);
}

void TentacleParentEntity::GetTentacleLegEntities()
{
    m_TentacleLegEntities.clear();
    for (const Ref<TentacleLegEntity>& leg : GetComponentsInChildren<TentacleLegEntity>(Inactive::Include))
        m_TentacleLegEntities.push_back(leg);
}

void TentacleParentEntity::OnEnable()
{
    Base::OnEnable();
    _sinking.Kill();
    // A pooled creature comes back with every part alive.
    for (const Ref<TentacleLegEntity>& leg : m_TentacleLegEntities)
        if (leg)
            leg->Revive();
    if (m_HealthBarUI)
        m_HealthBarUI->SetActive(true);
    if (m_Tail) {
        m_Tail->UseIK = true;
        m_Tail->WavingSpeed = 1;
        m_Tail->WavingRange = 0.3f;
        m_Tail->WavingAxis = {2, 2, 2};
    }
}

void TentacleParentEntity::Start()
{
    Base::Start();
    for (const Ref<TentacleLegEntity>& leg : m_TentacleLegEntities)
        if (leg)
            leg->DeathEvent.Subscribe(this, [this](Ref<Entity> leg) { OnDeath(leg); });
    CallAfter(WiringDelay, &TentacleParentEntity::WireLegs);
}

void TentacleParentEntity::WireLegs()
{
    for (const Ref<TentacleLegEntity>& leg : m_TentacleLegEntities) {
        if (!leg)
            continue;
        leg->CorrespondingTail = m_Tail ? m_Tail->FindSegment(leg->GetSceneObject()->Name()) : nullptr;
        // Without a segment it stays where it was drawn.
        if (!leg->CorrespondingTail)
            Log::Warning("{} follows no tail segment of its name.", leg->Path());
    }
}

void TentacleParentEntity::OnDeath(Ref<Entity>)
{
    if (IsDead)
        return;
    for (const Ref<TentacleLegEntity>& leg : m_TentacleLegEntities)
        if (leg)
            leg->SetAsDead(true);
    // The creature itself is dead too. Its death is reported as its own, so that a hunt for it, its record and its
    // rewards count it; the part alone is not what the chain asks for.
    SetAsDead(true);
    DeathEvent.Raise(this);
    if (EnemyMonitor::Instance)
        EnemyMonitor::Instance->OnEnemyDeath(this);
    DeathEffect();
}

void TentacleParentEntity::DeathEffect()
{
    if (m_HealthBarUI)
        m_HealthBarUI->SetActive(false);
    if (m_Tail) {
        m_Tail->WavingSpeed = 3;
        m_Tail->WavingRange = 0.8f;
        m_Tail->WavingAxis = {2, 1, 2};
        m_Tail->UseIK = false;
    }
    // An agent would hold it on the ground.
    if (m_Agent)
        m_Agent->SetEnabled(false);
    const Ref<Transform> body = GetTransform();
    _sinking =
        Tween::MoveY(body, body->Position().y - SinkDepth, SinkSeconds).OnComplete(this, [this] { PoolRelease(); });
}

} // namespace Pelanor::Characters::Enemy
