/*
 * Measures progress towards an experience level as experience gained since a starting point. Setup
 * turns the required level into a start and a span, the objective takes the span as its maximum
 * value, and a change of the experience balance reports the distance from the start.
 */
#include "game/objectives/kinds/ReachXPLevelObjective.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/ui/experience/XpPanelUI.h"

namespace Pelanor::ObjectiveSystem::Objectives {

namespace {

Currency& Experience() { return *CurrencyManager::Instance->XpCurrency; }

} // namespace

REGISTER(XPLevelTracker);
REGISTER(ReachXPLevelObjective, m_RequiredLevel);

void XPLevelTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    _xp = CurrencyManager::Instance->XpCurrency;
    _xp->Update.Subscribe(this, &XPLevelTracker::CheckForCompletion);
}

void XPLevelTracker::Setup(int requiredLevel)
{
    _requiredLevel = requiredLevel;
    _xp = CurrencyManager::Instance->XpCurrency;
    if (!LevelController::Instance)
        return;
    _playerUsersLevelData = LevelController::Instance->UsersLevelData();
    const UserLevelsData& levels = *_playerUsersLevelData;
    const int tier = levels.GetCurrentTier(_xp->CurrencyInAccount());
    _requiredXP = levels.GetDataAtTier(requiredLevel - 2).m_CumulativeXpAmount;
    // Tiers count from 0 and levels from 1. For level 5 with the player at tier 2, 3 < 5 gives
    // start tier 1, and the span runs from its cumulative amount to that of tier 3. Once level 5
    // is reached, start tier 2 is used, so the span covers one level.
    const int startTier = tier + 1 < requiredLevel ? tier - 1 : requiredLevel - 3;
    _startLevelXP = startTier >= 1 ? levels.GetDataAtTier(startTier).m_CumulativeXpAmount : 0;
    _maxLevel = _requiredXP - _startLevelXP;
}

void XPLevelTracker::CheckForCompletion()
{
    // Without the scene's level table there is no span to count in.
    if (!_playerUsersLevelData || !_xp)
        return;
    const int64_t balance = _xp->CurrencyInAccount();
    if (_playerUsersLevelData->GetCurrentTier(balance) + 1 < _requiredLevel)
        return UpdateProgress(static_cast<float>(balance - _startLevelXP));
    // Reports the exact span, not the balance, so surplus experience does not overshoot the
    // maximum.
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
    // The configured value stands if the tracker is absent or of another type.
    SetMaxValue(m_MaxValue);
    if (XPLevelTracker* tracker = dynamic_cast<XPLevelTracker*>(Tracker())) {
        tracker->Setup(m_RequiredLevel);
        SetMaxValue(static_cast<float>(tracker->GetMaxLevel()));
    }
}

void ReachXPLevelObjective::Start()
{
    Base::Start();
    XPLevelTracker& tracker = EnsureTracker<XPLevelTracker>();
    // Measured anew, as the balance may have changed since the last Setup.
    tracker.Setup(m_RequiredLevel);
    SetMaxValue(static_cast<float>(tracker.GetMaxLevel()));
    Log::Info("Objective: Reach XP LVL {}", m_RequiredLevel);
}

void ReachXPLevelObjective::ClickableAction()
{
    if (XpPanelUI::Instance)
        XpPanelUI::Instance->Pop();
}

} // namespace Pelanor::ObjectiveSystem::Objectives
