/*
 * Pushes a character over the navigation mesh with a tween while its agent is stopped. Knockback
 * sets isKnockbackActive and EndKnockback clears it when the sequence completes; a push that
 * arrives in between is ignored, not queued.
 */
#include "game/characters/health/KnockbackHandler.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/helpers/NavmeshHelper.h"

namespace Pelanor {

REGISTER(KnockbackHandler, m_Agent, m_KnockbackResistance, TestKnockback);

void KnockbackHandler::OnEnable()
{
    if (!m_Agent)
        m_Agent = GetComponent<NavAgent>();
    if (!m_Agent)
        return;

    // A character that went back to its pool in the middle of a push missed the end of it; without this it would
    // ignore every later push.
    if (isKnockbackActive) {
        knockbackSequence.Kill();
        isKnockbackActive = false;
    }
    // Read only the first time, since on a later enable a hop that was cut short may have left the
    // offset raised.
    if (!_isInitialized) {
        _isInitialized = true;
        _initialAgentBaseOffset = m_Agent->BaseOffset;
    }
    m_Agent->BaseOffset = _initialAgentBaseOffset;
}

void KnockbackHandler::Knockback(Vec3 direction, float force, float duration, float upwardModifier)
{
    if (!IsActiveAndEnabled() || isKnockbackActive || !m_Agent || !m_Agent->IsOnMesh())
        return;

    direction = Math::Normalize(direction);
    const Vec3 start = GetTransform()->Position();
    // A resistance of 0.25 turns a force of 4 into a distance of 3; at 1 the character stays put.
    const Vec3 wanted = start + direction * ((1 - m_KnockbackResistance) * force);
    Vec3 target;
    const bool reachable = NavmeshHelper::CanReachFarthestReachablePoint(start, wanted, m_Agent->Areas, target);
    // The push itself stays level; height comes only from the hop.
    target.y = start.y;
    // Pulls the end point back along the push when the wanted point can't be reached.
    if (!reachable)
        target -= direction * NAVMESH_OFFSET;

    isKnockbackActive = true;
    // A moving agent would work against the tween, which sets the position itself.
    m_Agent->IsStopped = true;
    knockbackSequence = Sequence::Create(this)
                            .Append(Tween::Move(GetTransform(), target, duration).SetEase(Ease::OutQuart))
                            .OnComplete(this, &KnockbackHandler::EndKnockback);
    if (upwardModifier > 0)
        AddHop(upwardModifier, duration);
}

void KnockbackHandler::AddHop(float height, float duration)
{
    // The hop changes the agent's offset and not the position, which the push is already setting.
    // It ends on the value read here.
    const float rest = m_Agent->BaseOffset;
    const auto setOffset = [this](float offset) { m_Agent->BaseOffset = offset; };
    knockbackSequence.Join(Tween::Value(this, rest, rest + height, duration / 2, setOffset).SetEase(Ease::OutCubic))
        .Append(Tween::Value(this, rest + height, rest, duration / 2, setOffset).SetEase(Ease::InCubic));
}

void KnockbackHandler::EndKnockback()
{
    if (!m_Agent || !m_Agent->IsOnMesh())
        return;
    isKnockbackActive = false;
    m_Agent->IsStopped = false;
    knockbackSequence.Kill();
    knockbackSequence = {};
}

// Pushes the character backwards without a hop.
void KnockbackHandler::TestKnockback() { Knockback(-GetTransform()->Forward(), 5, 0.22f, 0); }

} // namespace Pelanor
