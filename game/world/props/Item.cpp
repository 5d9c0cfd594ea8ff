/*
 * Runs the pickup when something enters the item's trigger, and stores the cage key's pickup as a
 * saved flag.
 */
#include "game/world/props/Item.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/TriggerEventLauncher.h"

namespace Pelanor {

REGISTER(Item, m_TriggerEventLauncher, m_Mesh, m_RotateSpeed);
REGISTER(CageKeyItem);

namespace {
constexpr std::string_view CageKeyFlag = "HasCageKeyItem";
} // namespace

void Item::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this,
                                                          [this](Ref<SceneObject>, Ref<Collider>) { OnInteract(); });
}

void Item::OnDestroy()
{
    // The launcher may already be gone when the item is destroyed.
    if (m_TriggerEventLauncher)
        m_TriggerEventLauncher->OnTriggerEnterEvent.UnsubscribeAll(this);
}

bool CageKeyItem::HasBeenCollected() const { return SaveSystem::GetBool(CageKeyFlag); }

void CageKeyItem::OnInteract()
{
    // The flag has to be set first, because CheckVisibility reads it back to decide whether to
    // hide the object.
    SaveSystem::SetBool(CageKeyFlag, true);
    CheckVisibility();
}

} // namespace Pelanor
