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

    const PlayerModel& model = *GetComponent<PlayerModelHandlerBase>()->CurrentModel;
    _right.holder = model.RightClawWeaponHolder;
    _right.shown = m_RightUnarmedWeapon;
    _left.holder = model.LeftClawWeaponHolder;
    _left.shown = m_LeftUnarmedWeapon;
    _left.isLeft = true;

    ItemInventory::Instance->m_EquipmentSystem.EquipEvent.Subscribe(this, &Self::LoadProperWeapons);
    // A merge raises an equipped weapon's rarity without an equip event; the claw would keep the old weapon.
    ItemInventory::Instance->ItemChangedEvent.Subscribe(this, &Self::LoadProperWeapons);
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &Self::SetDamageForBothWeapons);
    _playerEntity->ReviveHandler()->OnPlayerRespawn.Subscribe(this, &Self::LoadProperWeapons);
}

void WeaponLoadout::Start()
{
    m_RightUnarmedWeapon->Init({});
    m_LeftUnarmedWeapon->Init({});
    _playerEntity->LeftClawData()->OnClawCollected.Subscribe(this, &Self::LoadProperWeapons);
    LoadProperWeapons();
}

void WeaponLoadout::LoadProperWeapons()
{
    const ItemEquipmentSystem& equipment = ItemInventory::Instance->m_EquipmentSystem;
    Load(_right, equipment.GetRightClawEquippedItemRuntimeData(), m_RightUnarmedWeapon);
    if (_playerEntity->HasSecondClaw())
        Load(_left, equipment.GetLeftClawEquippedItemRuntimeData(), m_LeftUnarmedWeapon);
    else
        Load(_left, {}, {});
    SetDamageForBothWeapons();

    CurrentWeaponRange = _right.active->AttackRadiusIncrease();
    if (_left.active)
        CurrentWeaponRange = std::min(CurrentWeaponRange, _left.active->AttackRadiusIncrease());
    OnLoadoutChanged.Raise();
}

void WeaponLoadout::Load(Claw& claw, OwnedItem item, Ref<Weapon> defaultWeapon)
{
    const Ref<Weapon> itemWeapon = item ? WeaponFor(claw, *item) : nullptr;
    claw.active = itemWeapon ? itemWeapon : defaultWeapon;
    if (claw.shown && claw.shown != claw.active)
        claw.shown->SetObjectActive(false);
    claw.shown = claw.active;
    if (!claw.active)
        return;
    claw.active->SetObjectActive(true);
    claw.active->Init(itemWeapon ? std::move(item) : nullptr);
}

Ref<Weapon> WeaponLoadout::WeaponFor(Claw& claw, const ItemRuntimeData& item)
{
    const Ref<ItemData> definition = item.ItemDataReference;
    Ref<Weapon>& weapon = claw.created[{definition, item.m_Rarity}];
    if (weapon)
        return weapon;

    const auto hand = claw.isLeft ? ItemData::WeaponHand::LeftHand : ItemData::WeaponHand::RightHand;
    if (const Ref<Weapon> weaponTemplate = definition ? definition->GetWeapon(hand) : nullptr)
        weapon = InstantiateWeapon(weaponTemplate, claw.holder);
    else
        Log::Warning("[WeaponLoadout] The item '{}' has no weapon; the claw stays bare.", item.m_ItemDataId);
    return weapon;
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
    for (const Ref<Weapon>& weapon : {_right.active, _left.active})
        if (weapon)
            SetDamage(*weapon, baseDamage);
}

void WeaponLoadout::SilentlySwitchToDefaultWeapons()
{
    _right.active = m_RightUnarmedWeapon;
    _left.active = _playerEntity->HasSecondClaw() ? m_LeftUnarmedWeapon : nullptr;
    SetDamageForBothWeapons();
}

bool WeaponLoadout::IsUsingDefaultWeapons() const
{
    return _right.active == m_RightUnarmedWeapon && (!_left.active || _left.active == m_LeftUnarmedWeapon);
}

} // namespace Pelanor
