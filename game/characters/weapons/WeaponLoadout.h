#pragma once

#include "game/Prelude.h"
#include "game/items/Rarity.h"

namespace Pelanor {

namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;
class ItemEquipmentSystem;
namespace ItemInventorySystem {
class ItemRuntimeData;
}
using ItemInventorySystem::ItemRuntimeData;
class PlayerEntity;
namespace Characters::Player {
class PlayerModel;
}
using Characters::Player::PlayerModel;
namespace Characters::Player {
class PlayerModelHandlerBase;
}
using Characters::Player::PlayerModelHandlerBase;
namespace Weapons {
class Weapon;
}
using Weapons::Weapon;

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
    Ref<Weapon> RightClawWeapon() const { return _rightClawWeapon; }
    /// None until the crab has its second claw.
    Ref<Weapon> LeftClawWeapon() const { return _leftClawWeapon; }
    /// A copy of the template under the holder, at its origin.
    virtual Ref<Weapon> InstantiateWeapon(Ref<Weapon> weaponRef, Ref<Transform> holder);

private:
    void OnCreate() override;
    void Start() override;

    /// Weapons made for one claw, by item and rarity; they are kept, shown or hidden.
    using WeaponsDic = OrderedMap<std::pair<Ref<ItemData>, Rarity>, Ref<Weapon>>;

    void LoadClawWeapon(Ref<Weapon>& activeWeapon, bool isLeftHand, WeaponsDic& weaponsDic,
                        std::shared_ptr<ItemRuntimeData> item, Ref<Transform> holder, Ref<Weapon> defaultWeapon);

    Ref<PlayerEntity> _playerEntity;
    Ref<PlayerModelHandlerBase> _playerModelHandlerBase;
    Ref<PlayerModel> _currentModel;
    ItemEquipmentSystem* _equipmentSystem = nullptr;
    Ref<Weapon> _rightClawWeapon;
    Ref<Weapon> _leftClawWeapon;
    Ref<Weapon> m_RightUnarmedWeapon;
    Ref<Weapon> m_LeftUnarmedWeapon;
    WeaponsDic _leftClawWeaponsDic;
    WeaponsDic _rightClawWeaponsDic;

public:
    /// The reach that both weapons add.
    float CurrentWeaponRange = 0;
    Event<> OnLoadoutChanged;
};

} // namespace Pelanor
