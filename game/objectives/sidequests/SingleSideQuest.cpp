/*
 * Runs a side quest around one objective, which doubles as the current sub-objective the base
 * class works with. A goal that turns out to be met before the start takes the quest straight to
 * collecting, while normal completion closes the objective first and the quest after it. The debug
 * route moves the same quest forward in steps.
 */
#include "game/objectives/sidequests/SingleSideQuest.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/rewards/WorldCollectibleRewardData.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"

namespace Pelanor {

REGISTER(SingleSideQuest, m_Objective);

void SingleSideQuest::InitializeRuntimeState()
{
    // Set before the base step, so whatever runs there already finds the objective; m_Objective
    // keeps the ownership.
    CurrentSubObjective = m_Objective.get();
    Base::InitializeRuntimeState();
}

Ref<Sprite> SingleSideQuest::GetCollectIcon() const { return m_Objective ? m_Objective->GetIcon() : nullptr; }

bool SingleSideQuest::ContainsSideQuestObjectiveEventSO(Ref<SideQuestObjectiveEventSO> asset) const
{
    return asset && m_Objective && m_Objective->ObjectiveEventSO() == asset;
}

void SingleSideQuest::CheckIfAlreadyCompleted()
{
    if (!m_Objective || m_Objective->IsStarted)
        return;
    // An auto-completable objective has to be started first, so that the readiness test below
    // reads its state after the start. Other kinds are tested as they stand.
    if (dynamic_cast<IAutoCompletableObjective*>(m_Objective.get()))
        StartSubObjective(false);
    if (!m_Objective->IsReadyToCollect)
        return;
    ChangeStatus(Status::ReadyToCollect);
    AllSideQuestManager::Instance->AddAsActiveSideQuest(this);
}

void SingleSideQuest::CompleteQuest()
{
    SubObjectiveCompleted(false);
    Base::CompleteQuest();
}

void SingleSideQuest::CompleteFromDebugOption(Vec3 dropPosition)
{
    if (IsCompleted() || !m_Objective)
        return;
    if (!IsActive())
        StartQuest(true);
    // An open objective is only marked ready, and no reward is given. A later call, once the
    // objective is done, goes on to the payout.
    if (!IsSubObjectiveDone())
        return m_Objective->SetAsReadyToCollect();

    auto* dropped = dynamic_cast<WorldCollectibleRewardData*>(RewardData().get());
    // Any other kind of reward goes to the collect UI with CompleteQuest as its callback, so
    // completion is not called directly here.
    if (!dropped)
        return GiveRewardThroughCollectUI(RewardData(), {this, &SingleSideQuest::CompleteQuest}, dropPosition);
    const Ref<Transform> target = GetFocusTransform();
    dropped->SetRewardDropOriginPosition(target ? target->Position() : dropPosition);
    dropped->GiveReward();
    CompleteQuest();
}

} // namespace Pelanor
