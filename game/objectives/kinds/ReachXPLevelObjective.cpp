#include "game/objectives/kinds/ReachXPLevelObjective.h"

#include "engine/content/Register.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/ui/experience/XpPanelUI.h"

namespace Pelanor {

namespace {

Currency& Experience() { return *CurrencyManager::Instance->XpCurrency; }
const UserLevelsData& Levels() { return *PlayerLevelManager::Instance->PlayerLevelsData; }

} // namespace

REGISTER(XPLevelTracker);
REGISTER(ReachXPLevelObjective, m_RequiredLevel);

void XPLevelTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    Experience().Update.Subscribe(this, &XPLevelTracker::CheckForCompletion);
}

void XPLevelTracker::Setup(int requiredLevel)
{
    _requiredLevel = requiredLevel;
    const int tier = Levels().GetCurrentTier(Experience().CurrencyInAccount());
    const int startTier = tier + 1 < requiredLevel ? tier - 1 : requiredLevel - 3;
    _startLevelXP = startTier >= 1 ? Levels().GetDataAtTier(startTier).m_CumulativeXpAmount : 0;
    _maxLevel = Levels().GetDataAtTier(requiredLevel - 2).m_CumulativeXpAmount - _startLevelXP;
}

void XPLevelTracker::CheckForCompletion()
{
    const int64_t balance = Experience().CurrencyInAccount();
    if (Levels().GetCurrentTier(balance) + 1 < _requiredLevel)
        return UpdateProgress(static_cast<float>(balance - _startLevelXP));
    UpdateProgress(static_cast<float>(_maxLevel));
    Objective->SetAsReadyToCollect();
    Reset();
}

std::string ReachXPLevelObjective::Title() const
{
    return TitleOr(LocalizationManager::Instance->CommonFields.Reach_XP_Lvl_X.Get(m_RequiredLevel));
}

Ref<Sprite> ReachXPLevelObjective::GetIcon() const { return Experience().Icon; }

void ReachXPLevelObjective::CalculateMaxValue()
{
    XPLevelTracker& tracker = EnsureTracker<XPLevelTracker>();
    tracker.Setup(m_RequiredLevel);
    SetMaxValue(static_cast<float>(tracker.GetMaxLevel()));
}

void ReachXPLevelObjective::Start()
{
    Base::Start();
    CalculateMaxValue();
    Log::Info("Objective: Reach XP LVL {}", m_RequiredLevel);
}

void ReachXPLevelObjective::ClickableAction()
{
    if (XpPanelUI::Instance)
        XpPanelUI::Instance->Pop();
}

} // namespace Pelanor
