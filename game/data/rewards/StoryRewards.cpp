/*
 * Grants two story rewards by marking their data as collected. Icons come from that same data,
 * while names come from the shared localised fields, so the localisation singleton must exist
 * before a name is asked for.
 */
#include "game/data/rewards/StoryRewards.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/unlocks/HealingPadData.h"
#include "game/objectives/unlocks/LeftClawData.h"

namespace Pelanor {

REGISTER(ClawRewardData, m_leftClawData);
REGISTER(HealingPadRewardData, m_HealingPadData);

void ClawRewardData::GiveReward()
{
    m_leftClawData->SetAsCollected();
    // The slot's lock is kept by the equipment system, so it is opened as a separate step, and the
    // inventory singleton must exist by now.
    ItemInventory::Instance->m_EquipmentSystem.SetLeftWeaponSlotUnlockState(true);
}

Ref<Sprite> ClawRewardData::GetRewardIcon() const { return m_leftClawData->GetIcon(); }

std::string ClawRewardData::GetName() const { return LocalizationManager::Instance->CommonFields.LeftClaw.Get(); }

void HealingPadRewardData::GiveReward() { m_HealingPadData->SetAsCollected(); }

Ref<Sprite> HealingPadRewardData::GetRewardIcon() const { return m_HealingPadData->GetIcon(); }

std::string HealingPadRewardData::GetName() const
{
    return LocalizationManager::Instance->CommonFields.HealingPad.Get();
}

void HealingPadRewardData::RewardGrantEffect(Ref<RewardClaimCardView> card) { SendToInventory(card); }

} // namespace Pelanor
