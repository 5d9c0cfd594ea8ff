/*
 * Fills the upgrade screen with one row per player stat, then announces that it is ready.
 */
#include "game/progression/upgrades/UpgradeSystem.h"

#include "engine/content/Register.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "game/data/currencies/Currency.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/UpgradeStatItemPlayer.h"

namespace Pelanor {

REGISTER(UpgradeSystem, m_PlayerData, m_UpgradeItemsParent, m_RowTemplate, m_CoinCurrency);

void UpgradeSystem::Start()
{
    // Hides the rows already placed in the scene. This has to happen before the real rows are
    // created, as the same search could find those too.
    for (const Ref<UpgradeStatItemPlayer>& placeholder :
         GetComponentsInChildren<UpgradeStatItemPlayer>(Inactive::Include))
        placeholder->SetObjectActive(false);

    const PlayerUpgradeData& data = *m_PlayerData;
    for (const Ref<UpgradableStatSo>& stat :
         {data.AttackDamage, data.Storage, data.MovementSpeed, data.Health, data.HealthGeneration, data.AttackSpeed})
        Instantiate(m_RowTemplate, m_UpgradeItemsParent->GetTransform())
            ->Initialize(m_PlayerData, stat, m_CoinCurrency);
    m_UpgradeItemsParent->SetEnabled(true);
    Layout::MarkForRebuild(RectOf(m_UpgradeItemsParent));

    // Set before the event, so a listener sees it as true, and code arriving later can check it
    // instead.
    IsInitialized = true;
    OnInitialize.Raise();
}

} // namespace Pelanor
