#pragma once

#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/weapons/WeaponLoadout.h"

namespace Pelanor {

namespace Data {
class LeftClawData;
} // namespace Data
using Data::LeftClawData;

/// Dresses the inventory's crab like the player's.
class InventoryPlayerModelHandler : public PlayerModelHandlerBase {
    ENGINE_TYPE(InventoryPlayerModelHandler, PlayerModelHandlerBase)

public:
    void LoadProperModelUpgrade(bool animate) override;

private:
    void OnCreate() override { Instance = this; }

    Ref<LeftClawData> m_LeftClawData;
    Ref<Transform> m_LeftClaw;

public:
    static inline Ref<InventoryPlayerModelHandler> Instance;
};

/// Puts the equipped weapons in the claws of the inventory's crab.
class InventoryWeaponLoadout : public WeaponLoadout {
    ENGINE_TYPE(InventoryWeaponLoadout, WeaponLoadout)

public:
    Ref<Weapon> InstantiateWeapon(Ref<Weapon> weaponRef, Ref<Transform> holder) override;
    /// Shows another weapon in place of the right claw's, which is kept in `hidden`.
    Ref<Weapon> ShowWeaponPreview(Ref<Weapon> weaponRef, Ref<Transform> holder, Ref<Weapon>& hidden);
    static void HideWeaponPreview(Ref<Weapon>& preview, Ref<Weapon>& hidden);
};

} // namespace Pelanor
