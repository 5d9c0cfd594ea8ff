/*
 * Dresses the inventory's crab and swaps a previewed weapon in and out of its right claw. The
 * overridden InstantiateWeapon puts both equipped and previewed weapons on the UI preview layer at
 * their preview scale. A caller of ShowWeaponPreview has to keep the returned weapon and `hidden`,
 * and give both to HideWeaponPreview to undo it.
 */
#include "game/items/preview/InventoryModel.h"

#include "engine/content/Register.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/characters/weapons/Weapon.h"
#include "game/objectives/unlocks/LeftClawData.h"

namespace Pelanor {

REGISTER(InventoryPlayerModelHandler, m_LeftClawData, m_LeftClaw);
REGISTER(InventoryWeaponLoadout);

void InventoryPlayerModelHandler::LoadProperModelUpgrade(bool)
{
    // The caller's flag is dropped: the base gets false whatever was asked for.
    PlayerModelHandlerBase::LoadProperModelUpgrade(false);
    m_LeftClaw->SetLocalScale(m_LeftClawData->IsCollected() ? 1.0f : 0.0f);
}

Ref<Weapon> InventoryWeaponLoadout::InstantiateWeapon(Ref<Weapon> weaponRef, Ref<Transform> holder)
{
    const Ref<Weapon> weapon = WeaponLoadout::InstantiateWeapon(weaponRef, holder);
    weapon->GetSceneObject()->SetLayerWithChildren(GameLayerTag::Instance->UIPreviewLayer());
    weapon->GetTransform()->SetLocalScale(weapon->InventoryPreviewScale());
    return weapon;
}

Ref<Weapon> InventoryWeaponLoadout::ShowWeaponPreview(Ref<Weapon> weaponRef, Ref<Transform> holder, Ref<Weapon>& hidden)
{
    hidden = RightClawWeapon();
    if (hidden)
        hidden->SetObjectActive(false);
    return InstantiateWeapon(weaponRef, holder);
}

void InventoryWeaponLoadout::HideWeaponPreview(Ref<Weapon>& preview, Ref<Weapon>& hidden)
{
    if (preview)
        Destroy(preview->GetSceneObject());
    // Both references are cleared, so a second call does nothing.
    preview = nullptr;
    if (hidden)
        hidden->SetObjectActive(true);
    hidden = nullptr;
}

} // namespace Pelanor
