#include "game/world/bots/CubShop.h"

#include "engine/content/Register.h"
#include "game/data/currencies/Currency.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "game/world/bots/CubManager.h"
#include "game/world/structures/StructureUnlocker.h"

namespace Pelanor {

REGISTER(CubShop, m_IsUnlockedFromStart, m_Unlocker, m_RowTemplate, m_UpgradeItemsParent, m_CubManager);
REGISTER(CubShopUI);

void CubShop::Start()
{
    Base::Start();
    const Ref<CubShopUpgradeData> data = m_CubManager->DeliverUpgradeData;
    for (const Ref<UpgradableStatSo>& stat : {data->SpawnQuantity, data->CargoSpace, data->MovementSpeed})
        Instantiate(m_RowTemplate, m_UpgradeItemsParent)
            ->Initialize(stat, stat->GetCurrentTierCurrency(), stat->CurrentTier, stat->TierCount, data);
    if (m_Unlocker)
        m_Unlocker->OnUnlocked.Subscribe(this, [this] { NotifyInteractabilityChanged(); });
}

bool CubShop::CanInteract() const
{
    return Base::CanInteract() && (m_IsUnlockedFromStart || (m_Unlocker && m_Unlocker->IsUnlocked));
}

} // namespace Pelanor
