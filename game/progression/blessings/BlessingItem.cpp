#include "game/progression/blessings/BlessingItem.h"

#include "engine/content/Register.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingItem, Data, m_BlessingStatSo);

void BlessingItem::Initialize()
{
    Data.Initialize();
    RefreshStateFromSavedData();
}

void BlessingItem::RefreshStateFromSavedData()
{
    // TODO: blessing cards: their looks, start button and count-down
    IsConsumable = !BlessingManager::Instance->IsActive(Data.BoostType());
    OnBlessingStateUpdated.Raise();
}

} // namespace Pelanor
