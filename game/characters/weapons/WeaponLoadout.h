#pragma once

#include "game/Prelude.h"
#include "game/items/Rarity.h"

namespace Pelanor {

class ItemData;
class ItemRuntimeData;
class PlayerEntity;
class PlayerModel;
class Weapon;

/// Puts the equipped items' weapons in the claws, and works out their damage.
class WeaponLoadout : public Component {
    ENGINE_TYPE(WeaponLoadout, Component)

public:
    void LoadProperWeapons();
    void SetDamageForBothWeapons();
    /// Fights with the bare claws until the next load, without showing it or telling anyone.
    void SilentlySwitchToDefaultWeapons();
    bool IsUsingDefaultWeapons() const;

    Ref<Weapon> RightDefaultWeapon() const { return m_RightUnarmedWeapon; }
    Ref<Weapon> LeftDefaultWeapon() const { return m_LeftUnarmedWeapon; }
    Ref<Weapon> RightClawWeapon() const { return _right.active; }
    /// None until the crab has its second claw.
    Ref<Weapon> LeftClawWeapon() const { return _left.active; }

    /// The reach that both weapons add.
    float CurrentWeaponRange = 0;
    Event<> OnLoadoutChanged;

protected:
    void OnCreate() override;
    void Start() override;
    virtual Ref<Weapon> InstantiateWeapon(Ref<Weapon> weaponRef, Ref<Transform> holder);

private:
    struct Claw {
        bool isLeft = false;
        Ref<Transform> holder;
        Ref<Weapon> active;
        /// Differs from `active` after a silent switch.
        Ref<Weapon> shown;
        OrderedMap<std::pair<Ref<ItemData>, Rarity>, Ref<Weapon>> created;
    };

    void Load(Claw& claw, std::shared_ptr<ItemRuntimeData> item, Ref<Weapon> defaultWeapon);
    Ref<Weapon> WeaponFor(Claw& claw, const ItemRuntimeData& item);

    Ref<Weapon> m_RightUnarmedWeapon;
    Ref<Weapon> m_LeftUnarmedWeapon;

    Ref<PlayerEntity> _playerEntity;
    Claw _right, _left;
};

} // namespace Pelanor
