#include "game/characters/weapons/WeaponLoadout.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/model/PlayerModel.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/characters/weapons/Weapon.h"
#include "game/data/stats/StatsManager.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/unlocks/LeftClawData.h"

namespace Pelanor {

namespace {

void SetDamage(Weapon& weapon, int baseDamage)
{
    const OwnedItem& item = weapon.ItemRuntimeData;
    if (!item || !item->ItemDataReference) {
        weapon.SetDamageAmount(baseDamage);
        weapon.SetCriticalBonuses(0, 0);
        return;
    }

    const auto perk = [&](RarityPerkType type) {
        return static_cast<float>(item->GetRarityPerkSingleValue(type, true));
    };
    const float bonus = (item->GetCurrentValue() + perk(RarityPerkType::WeaponDamageBonus)) / 100;
    const auto base = static_cast<float>(baseDamage);
    weapon.SetDamageAmount(Numbers::ToInt(bonus * base + base));
    weapon.SetCriticalBonuses(perk(RarityPerkType::WeaponCriticalChance), perk(RarityPerkType::WeaponCriticalDamage));
}

} // namespace

REGISTER(WeaponLoadout, m_RightUnarmedWeapon, m_LeftUnarmedWeapon);

void WeaponLoadout::OnCreate()
{
    // The inventory's preview has no entity of its own.
    _playerEntity = GetComponent<PlayerEntity>();
    if (!_playerEntity)
        _playerEntity = LevelController::Instance->PlayerEntity;
    _playerModelHandlerBase = GetComponent<PlayerModelHandlerBase>();
    _currentModel = _playerModelHandlerBase->CurrentModel;
    _equipmentSystem = &ItemInventory::Instance->m_EquipmentSystem;

    _equipmentSystem->EquipEvent.Subscribe(this, &Self::LoadProperWeapons);
    // A merge raises an equipped weapon's rarity without an equip event; the claw would keep the old weapon.
    ItemInventory::Instance->ItemChangedEvent.Subscribe(this, &Self::LoadProperWeapons);
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &Self::SetDamageForBothWeapons);
    _playerEntity->ReviveHandler()->OnPlayerRespawn.Subscribe(this, &Self::LoadProperWeapons);
}

void WeaponLoadout::Start()
{
    m_RightUnarmedWeapon->Init({});
    m_LeftUnarmedWeapon->Init({});
    _rightClawWeapon = m_RightUnarmedWeapon;
    _leftClawWeapon = m_LeftUnarmedWeapon;
    _playerEntity->LeftClawData()->OnClawCollected.Subscribe(this, &Self::LoadProperWeapons);
    LoadProperWeapons();
    SetDamageForBothWeapons();
}

void WeaponLoadout::LoadProperWeapons()
{
    LoadClawWeapon(_rightClawWeapon, false, _rightClawWeaponsDic,
                   _equipmentSystem->GetRightClawEquippedItemRuntimeData(), _currentModel->RightClawWeaponHolder,
                   m_RightUnarmedWeapon);
    if (_playerEntity->HasSecondClaw())
        LoadClawWeapon(_leftClawWeapon, true, _leftClawWeaponsDic,
                       _equipmentSystem->GetLeftClawEquippedItemRuntimeData(), _currentModel->LeftClawWeaponHolder,
                       m_LeftUnarmedWeapon);
    else
        LoadClawWeapon(_leftClawWeapon, true, _leftClawWeaponsDic, {}, _currentModel->LeftClawWeaponHolder, {});
    SetDamageForBothWeapons();

    CurrentWeaponRange = 0;
    if (_rightClawWeapon)
        CurrentWeaponRange = _rightClawWeapon->AttackRadiusIncrease();
    if (_leftClawWeapon)
        CurrentWeaponRange = std::min(CurrentWeaponRange, _leftClawWeapon->AttackRadiusIncrease());
    OnLoadoutChanged.Raise();
}

void WeaponLoadout::LoadClawWeapon(Ref<Weapon>& activeWeapon, bool isLeftHand, WeaponsDic& weaponsDic, OwnedItem item,
                                   Ref<Transform> holder, Ref<Weapon> defaultWeapon)
{
    if (!item) {
        if (activeWeapon)
            activeWeapon->SetObjectActive(false);
        // After a silent switch the active weapon is the bare claw while the item's weapon is still shown.
        for (const auto& [key, weapon] : weaponsDic)
            weapon->SetObjectActive(false);
        activeWeapon = defaultWeapon;
        if (!activeWeapon)
            return;
        activeWeapon->SetObjectActive(true);
        activeWeapon->Init({});
        return;
    }

    if (activeWeapon && activeWeapon == defaultWeapon) {
        activeWeapon->SetObjectActive(false);
        activeWeapon = {};
    }

    // No early return for a weapon bound to an item of the same kind, rarity and level: the weapon holds the very
    // item the slot holds, so a merge that raises its rarity in place would pass as unchanged. The lookup finds
    // the same weapon when nothing changed.
    const std::pair key{item->ItemDataReference, item->m_Rarity};
    Ref<Weapon> weapon = weaponsDic.ValueOr(key);
    if (!weapon) {
        const auto hand = isLeftHand ? ItemData::WeaponHand::LeftHand : ItemData::WeaponHand::RightHand;
        const Ref<Weapon> weaponTemplate = key.first ? key.first->GetWeapon(hand) : nullptr;
        // An item without a weapon leaves the claw bare rather than crash.
        if (!weaponTemplate) {
            LoadClawWeapon(activeWeapon, isLeftHand, weaponsDic, {}, holder, defaultWeapon);
            return;
        }
        weapon = InstantiateWeapon(weaponTemplate, holder);
        weaponsDic[key] = weapon;
    }
    // A direct switch from one item's weapon to another's would otherwise show both.
    if (activeWeapon && activeWeapon != weapon)
        activeWeapon->SetObjectActive(false);
    activeWeapon = weapon;
    activeWeapon->SetObjectActive(true);
    activeWeapon->Init(std::move(item));
}

Ref<Weapon> WeaponLoadout::InstantiateWeapon(Ref<Weapon> weaponRef, Ref<Transform> holder)
{
    const Ref<Weapon> weapon = Instantiate(weaponRef, holder);
    const Ref<Transform> transform = weapon->GetTransform();
    transform->SetLocalPosition(Math::Zero);
    transform->SetLocalRotation(Math::Identity);
    transform->SetLocalScale(1);
    return weapon;
}

void WeaponLoadout::SetDamageForBothWeapons()
{
    const int baseDamage = Numbers::ToInt(StatsManager::Instance->GetStatValue(StatsType::BASE_ATTACK));
    for (const Ref<Weapon>& weapon : {_rightClawWeapon, _leftClawWeapon})
        if (weapon)
            SetDamage(*weapon, baseDamage);
}

void WeaponLoadout::SilentlySwitchToDefaultWeapons()
{
    _rightClawWeapon = m_RightUnarmedWeapon;
    _leftClawWeapon = _playerEntity->HasSecondClaw() ? m_LeftUnarmedWeapon : nullptr;
    SetDamageForBothWeapons();
}

bool WeaponLoadout::IsUsingDefaultWeapons() const
{
    return _rightClawWeapon == m_RightUnarmedWeapon && (!_leftClawWeapon || _leftClawWeapon == m_LeftUnarmedWeapon);
}

} // namespace Pelanor
