/*
 * Moves the player's health bar to a set height when the backpack system reports receiving
 * something, and back again when it reports a drop.
 */
#include "game/characters/displays/PlayerHealthBarPositionChangeHelper.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "game/world/bases/PlayerBackpackSystem.h"

namespace Pelanor {

REGISTER(PlayerHealthBarPositionChangeHelper, m_HealthBarRectTransform, m_HealthBarYPosition);

void PlayerHealthBarPositionChangeHelper::OnCreate()
{
    const Ref<PlayerBackpackSystem> backpack = GetComponentInParent<PlayerBackpackSystem>();
    // Read before the callbacks are subscribed; taken later, it could mistake the changed height
    // for the resting one.
    _startingYPosition = m_HealthBarRectTransform->AnchoredPosition().y;
    backpack->OnReceivedCallback.Subscribe(this, [this] { SetHeight(m_HealthBarYPosition); });
    backpack->OnDropCallback.Subscribe(this, [this] { SetHeight(_startingYPosition); });
}

void PlayerHealthBarPositionChangeHelper::SetHeight(float height)
{
    m_HealthBarRectTransform->SetAnchoredPosition({m_HealthBarRectTransform->AnchoredPosition().x, height});
}

} // namespace Pelanor
