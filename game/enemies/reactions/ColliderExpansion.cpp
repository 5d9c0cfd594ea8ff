/*
 * Eases a box collider's size and centre toward the expanded or the starting shape on each physics
 * step, as CanExpand says.
 */
#include "game/enemies/reactions/ColliderExpansion.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"

namespace Pelanor {

REGISTER(ColliderExpansion, m_BoxCollider, m_Speed, m_ExpandedSize, m_ExpandPosition);

void ColliderExpansion::Start()
{
    _initialSize = m_BoxCollider->Size();
    _initialPosition = m_BoxCollider->Center();
}

void ColliderExpansion::FixedUpdate()
{
    // A fast speed would overshoot and swing about the target for ever.
    const float step = Math::Clamp01(m_Speed * Time::FixedDelta);
    BoxCollider& box = *m_BoxCollider;
    // Starts from the present size, so flipping CanExpand midway turns back smoothly. A step of
    // 0.1 covers a tenth of what remains.
    box.SetSize(Math::Lerp(box.Size(), CanExpand ? m_ExpandedSize : _initialSize, step));
    box.SetCenter(Math::Lerp(box.Center(), CanExpand ? m_ExpandPosition : _initialPosition, step));
}

} // namespace Pelanor
