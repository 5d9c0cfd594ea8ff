#include "game/objectives/model/Objective.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/model/IObjectiveTask.h"
#include "game/objectives/model/ObjectiveTracker.h"

namespace Pelanor::ObjectiveSystem::Objectives {

namespace ObjectiveTask {
REGISTER(IObjectiveTask);
} // namespace ObjectiveTask

REGISTER(Objective, m_Title, m_TitleLocal, m_Comment, m_RewardType, XPAmount, m_RewardData, m_UseCustomTitle,
         m_CustomTitle, m_CustomTitleLocal, ObjectiveTask, m_ObjectiveEventSO);

std::string Objective::Title() const { return TitleOr(m_TitleLocal.GetOr(m_Title)); }

std::string Objective::TitleOr(std::string generated) const
{
    return m_UseCustomTitle ? m_CustomTitleLocal.Get() : std::move(generated);
}

std::string Objective::TitleOr(std::string generated, const std::vector<FormatArg>& arguments) const
{
    return m_UseCustomTitle ? m_CustomTitleLocal.Get(arguments) : std::move(generated);
}

std::shared_ptr<IRewardData> Objective::RewardData()
{
    if (m_RewardType != RewardType::XP)
        return m_RewardData;
    if (!_xpRewardData || !_xpRewardData->Currency())
        _xpRewardData = std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->XpCurrency, XPAmount);
    return _xpRewardData;
}

void Objective::Initialize(std::string saveKey)
{
    // A restarted objective would otherwise hear its old subscriptions as well as the new ones, and count twice.
    EndSubscriptions();
    SaveKey = std::move(saveKey);
    IsStarted = IsReadyToCollect = IsComplete = false;
    IsTaskCompletedAlready = SaveSystem::GetBool(SaveKey);
    ObjectiveReadyToCollectEvent.Clear();
    OnInitialize();
}

void Objective::Start()
{
    IsStarted = true;
    if (ObjectiveTask)
        ObjectiveTask->DoActionForTaskStarted();
    if (m_ObjectiveEventSO)
        m_ObjectiveEventSO->FireObjectiveStartedEvent(*this);
}

void Objective::SetAsReadyToCollect()
{
    // The whole list shares one key, so a late call would ready the next objective.
    if (IsComplete)
        return;
    IsReadyToCollect = true;
    if (ObjectiveTask)
        ObjectiveTask->DoActionForTaskReadyToCollect();
    if (m_ObjectiveEventSO)
        m_ObjectiveEventSO->FireObjectiveReadyToCollectEvent(*this);
    SaveSystem::SetBool(SaveKey, true);
    SaveSystem::Save();
    OnReadyToCollect();
    ObjectiveReadyToCollectEvent.Raise();
}

void Objective::Complete()
{
    IsComplete = true;
    // A tracker left running after collection would ready the shared key again, and so the next objective.
    EndSubscriptions();
    if (ObjectiveTask)
        ObjectiveTask->DoActionForTaskCompleted();
    OnComplete();
    ObjectiveCompleteEvent.Raise();
    if (m_ObjectiveEventSO)
        m_ObjectiveEventSO->FireObjectiveCompletedEvent(*this);
    if (SaveKey.empty())
        return;
    SaveSystem::DeleteKey(SaveKey);
    SaveSystem::Save();
}

void Objective::OnDestroy()
{
    // Every tracker leaves the game's events here, also those that would keep them: a tracker of an objective that
    // is gone would go on counting into it.
    EndSubscriptions();
    _xpRewardData.reset();
    IsStarted = IsReadyToCollect = IsComplete = IsTaskCompletedAlready = false;
}

void Objective::EndSubscriptions()
{
    RenewLifetime();
    if (ObjectiveTracker* tracker = Tracker())
        tracker->Reset();
}

void Objective::CheckIfAlreadyMet()
{
    if (auto* checked = dynamic_cast<IAutoCompletableObjective*>(this))
        checked->CheckForAutoCompletion();
}

IFocusTarget* Objective::FindFocusTarget() const
{
    const auto* focusable = dynamic_cast<const IFocusableObjective*>(this);
    return focusable ? focusable->FocusTarget() : nullptr;
}

void Objective::SetObjectiveNumber(int number)
{
    m_ObjectiveNumber = number;
    if (m_ObjectiveEventSO)
        m_ObjectiveEventSO->UpdateObjective(*this);
}

} // namespace Pelanor::ObjectiveSystem::Objectives
