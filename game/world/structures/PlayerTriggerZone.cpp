/*
 * Passes on a volume's enter and exit events, leaving bots out, to outside listeners and to
 * subclasses. The subscriptions run from Start to OnDestroy, so a subclass that overrides either
 * must call the base version.
 */
#include "game/world/structures/PlayerTriggerZone.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/data/upgrades/StructureInfoSo.h"

namespace Pelanor {

REGISTER(PlayerTriggerZone, m_TriggerEventLauncher);
REGISTER(PlayerInteractionZone, m_StructureInfo);

bool PlayerTriggerZone::IsPlayer(const Collider& collider)
{
    return collider.GetSceneObject()->Tag == GameLayerTag::Instance->PlayerTag;
}

bool PlayerTriggerZone::IsBot(const Collider& collider)
{
    // Told by layer, not by tag: the bot tag's text is looked up as a layer name, so a layer of
    // that name must exist for bots to be recognised.
    return Layers::Find(GameLayerTag::Instance->BotTag) == collider.GetSceneObject()->Layer();
}

void PlayerTriggerZone::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &PlayerTriggerZone::OnTriggerEnterEvent);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &PlayerTriggerZone::OnTriggerExitEvent);
}

void PlayerTriggerZone::OnDestroy()
{
    if (!m_TriggerEventLauncher)
        return;
    m_TriggerEventLauncher->OnTriggerEnterEvent.Unsubscribe(this, &PlayerTriggerZone::OnTriggerEnterEvent);
    m_TriggerEventLauncher->OnTriggerExitEvent.Unsubscribe(this, &PlayerTriggerZone::OnTriggerExitEvent);
}

void PlayerTriggerZone::OnTriggerEnterEvent(Ref<SceneObject> trigger, Ref<Collider> other)
{
    if (IsBot(*other))
        return;
    // Outside listeners hear of the visit before the subclass's own reaction runs. Neither is told
    // whether the visitor carries the player's tag; those who care ask IsPlayer.
    OnPlayerEnter.Raise(trigger, other);
    OnPlayerEntered(trigger, other);
}

void PlayerTriggerZone::OnTriggerExitEvent(Ref<SceneObject> trigger, Ref<Collider> other)
{
    if (IsBot(*other))
        return;
    OnPlayerExit.Raise(trigger, other);
    OnPlayerExited(trigger, other);
}

} // namespace Pelanor
