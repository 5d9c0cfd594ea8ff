/*
 * Runs a quest asset from its offer to its reward. InitializeRuntimeState reads the saved status
 * and prepares the current step, StartQuest or ResumeQuest starts that step and listens to it, and
 * the step's events come back as ProgressUpdatedEvent or a move to ReadyToCollect.
 * SubObjectiveCompleted closes the step and CompleteQuest the quest. ChangeStatus saves a new
 * status before it tells listeners such as AllSideQuestManager. The asset outlives a scene, so
 * Teardown has to run before the next scene sets the quest up again.
 */
#include "game/objectives/sidequests/BaseSideQuest.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/Helper.h"
#include "game/boot/levels/LevelManager.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/areas/ChapterLevel.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/WorldCollectibleRewardData.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/hud/ActiveSideQuestIndicator.h"
#include "game/objectives/kinds/CurrencyObjectives.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/TargetDetectedUI.h"

#include <algorithm>
#include <cctype>

namespace Pelanor {

namespace {

constexpr std::string_view Separator = " - ";

/// "Ch" and digits.
bool IsChapterToken(std::string_view text)
{
    // The size check demands at least one digit, because all_of is true for an empty range and
    // "Ch" alone would pass.
    return text.size() >= 3 && text.starts_with("Ch") &&
           std::ranges::all_of(text.substr(2), [](unsigned char c) { return std::isdigit(c); });
}

// The cast drops the fraction before formatting, so 2.9 is handed on as 2.
std::string Short(float value) { return Helper::GetRoundUpNumbersAsString(static_cast<int64_t>(value), 1); }

void SetDropOrigin(IRewardData* reward, Vec3 position)
{
    // A null reward, or one of another kind, fails the cast and is left alone.
    if (auto* dropped = dynamic_cast<WorldCollectibleRewardData*>(reward))
        dropped->SetRewardDropOriginPosition(position);
}

} // namespace

REGISTER(BaseSideQuest, m_Title, m_Subtitle, m_Description, m_TitleLocal, m_SubtitleLocal, m_DescriptionLocal, m_Icon,
         m_Code, m_RewardData);

void BaseSideQuest::OnEnable()
{
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
    NumberSteps();
    // A code given in content is kept; an empty one is derived from the asset's name.
    if (m_Code.empty())
        SetCode({});
}

void BaseSideQuest::Validate(Problems& problems) const
{
    if (Steps().empty())
        problems.Error("it has no objective");
}

std::string BaseSideQuest::Subtitle() const
{
    const std::string subtitle = GetLocalizedOrFallback(m_SubtitleLocal, m_Subtitle);
    return subtitle.empty() ? Title() : subtitle;
}

// Cuts the name at its last " -", puts the prefix behind a leading chapter token, and turns
// separators and spaces into underscores. With the prefix "X", "Ch2 - Lost Cat - Easy" is cut to
// "Ch2 - Lost Cat", becomes "Ch2 - XLost Cat", and ends as "Ch2_XLost_Cat".
std::string BaseSideQuest::CodeWith(std::string_view prefix) const
{
    std::string_view name = Name();
    if (const std::size_t suffix = name.rfind(" -"); suffix != name.npos && suffix > 0)
        name = name.substr(0, suffix);

    std::string_view chapter;
    if (const std::size_t end = name.find(Separator); end != name.npos && IsChapterToken(name.substr(0, end))) {
        chapter = name.substr(0, end + Separator.size());
        name.remove_prefix(chapter.size());
    }
    std::string code = Strings::Replace(fmt::format("{}{}{}", chapter, prefix, name), Separator, " ");
    std::ranges::replace(code, ' ', '_');
    return code;
}

int64_t BaseSideQuest::GetRewardAmount() const { return m_RewardData ? m_RewardData->GetRewardAmount() : 0; }

std::string BaseSideQuest::GetRewardText() const { return m_RewardData ? m_RewardData->GetRewardText() : ""; }

Ref<Sprite> BaseSideQuest::GetRewardIcon() const { return m_RewardData ? m_RewardData->GetRewardIcon() : nullptr; }

std::string BaseSideQuest::GetProgressText() const
{
    if (const auto* step = dynamic_cast<const ProgressableObjective*>(CurrentSubObjective))
        return Short(step->CurrentValue) + "/" + Short(step->MaxValue());
    // A step without a count shows as a single unit, done or not.
    return IsSubObjectiveDone() ? "1/1" : "0/1";
}

float BaseSideQuest::GetCurrentObjectiveProgress() const
{
    if (const auto* step = dynamic_cast<const ProgressableObjective*>(CurrentSubObjective))
        return step->ProgressPercentage();
    return IsSubObjectiveDone() ? 1 : 0;
}

bool BaseSideQuest::HasClickableAction() const { return dynamic_cast<IClickableObjective*>(CurrentSubObjective); }

bool BaseSideQuest::IsAtLeast(Milestone milestone) const
{
    switch (milestone) {
    // A completed quest still counts as accepted, while one that is merely available does not.
    case Milestone::Accepted: return IsActive() || IsCompleted();
    case Milestone::Completed: return IsCompleted();
    }
    return false;
}

std::string BaseSideQuest::GetSaveKey(std::string_view postfix) const
{
    // The name is part of the key, so renaming a quest asset cuts it off from its saved state. For
    // a quest named Cat, the postfix "sub" gives "SQ_Cat_sub".
    return fmt::format("SQ_{}_{}", Name(), postfix);
}

void BaseSideQuest::Initialize(Ref<ISideQuestGiver> giver)
{
    InitializeRuntimeState();
    BindSideQuestGiver(giver);
}

void BaseSideQuest::BindSideQuestGiver(Ref<ISideQuestGiver> giver)
{
    _sideQuestGiver = giver;
    _sourceFocusTarget = giver ? giver->SourceFocusTarget() : nullptr;
}

void BaseSideQuest::InitializeRuntimeState()
{
    // Read again on every call, even when the set-up below is skipped. The enum's numbers are what
    // the save holds, so they must stay as they are.
    _currentStatus = static_cast<Status>(SaveSystem::GetInt(GetSaveKey()));
    if (_isRuntimeInitialized)
        return;
    // The flag stays unset here, so a later call tries the set-up again.
    if (!CurrentSubObjective)
        return Log::Error("{} has no current sub objective configured.", Name());

    // Steps that are still to come need their targets too, for the lists that show them. Only once: a running step
    // would redo its set-up. Their numbers and their quest are given when the asset loads.
    for (Objective* step : Steps())
        if (step != CurrentSubObjective)
            step->OnInitialize();
    // Clears the count that the step still holds in memory from earlier play; the saved count
    // comes back when the step starts.
    CurrentSubObjective->Reset();
    CurrentSubObjective->Initialize(GetSaveKey("sub"));
    _isRuntimeInitialized = true;
}

void BaseSideQuest::SetAsAvailableToTake()
{
    // The status in memory is not the saved one until it has been read.
    InitializeRuntimeState();
    // A quest that was already offered, taken or finished keeps its status when its giver offers
    // it again.
    if (_currentStatus == Status::Deactivated)
        ChangeStatus(Status::AvailableToTake);
}

void BaseSideQuest::StartQuest(bool sendEvent)
{
    InitializeRuntimeState();
    ChangeStatus(Status::InProgress);
    // After the status change, because the manager reports the quest's status at once and would
    // drop a completed one.
    AllSideQuestManager::Instance->AddAsActiveSideQuest(this);
    if (sendEvent)
        SendAnalytics();
    StartSubObjective(true);
}

void BaseSideQuest::ResumeQuest()
{
    if (!IsActive())
        return;
    InitializeRuntimeState();
    StartSubObjective(true);
}

void BaseSideQuest::StartSubObjective(bool alsoRefireEvents)
{
    if (!CurrentSubObjective)
        return;
    Objective& step = *CurrentSubObjective;
    if (!step.IsStarted) {
        step.Initialize(GetSaveKey("sub"));
        // Both hooks are set before Start, so that a step which reports progress or gets ready
        // while starting is heard. The IsStarted check keeps a running step from being hooked
        // twice.
        if (auto* progressable = dynamic_cast<ProgressableObjective*>(&step))
            progressable->ProgressChangeEvent.Subscribe(this, &BaseSideQuest::OnObjectiveProgressUpdated);
        step.ObjectiveReadyToCollectEvent.Subscribe(this, &BaseSideQuest::OnSubObjectiveReadyToCollectEvent);
        step.Start();
        if (step.IsTaskCompletedAlready)
            step.SetAsReadyToCollect();
        step.CheckIfAlreadyMet();
    }
    if (!alsoRefireEvents)
        return;
    // A step may have become ready while starting, and writing InProgress then would overwrite
    // ReadyToCollect.
    if (!IsSubObjectiveDone())
        ChangeStatus(Status::InProgress);
    ProgressUpdatedEvent.Raise();
}

void BaseSideQuest::OnSubObjectiveReadyToCollectEvent()
{
    ChangeStatus(Status::ReadyToCollect);
    // A step that reached its count has already raised this through its ProgressChangeEvent, so
    // the other kinds are covered here.
    if (!dynamic_cast<ProgressableObjective*>(CurrentSubObjective))
        ProgressUpdatedEvent.Raise();
    SendAnalytics();
}

void BaseSideQuest::SubObjectiveCompleted(bool sendEvent)
{
    // A second call for the same step does nothing and sends no second analytics event.
    if (!CurrentSubObjective || CurrentSubObjective->IsComplete)
        return;
    CurrentSubObjective->Complete();
    LeaveStep(*CurrentSubObjective);
    if (sendEvent)
        SendAnalytics();
}

void BaseSideQuest::CompleteQuest()
{
    ChangeStatus(Status::Completed);
    SendAnalytics();
}

void BaseSideQuest::Teardown()
{
    if (CurrentSubObjective) {
        // Unhooked before it is destroyed, so nothing the step raises on its way out can change
        // the quest's status.
        LeaveStep(*CurrentSubObjective);
        CurrentSubObjective->OnDestroy();
    }
    // The giver goes with its scene; the next scene's giver binds itself again.
    BindSideQuestGiver(nullptr);
    _isRuntimeInitialized = false;
}

void BaseSideQuest::Cleanup()
{
    _sourceFocusTarget.reset();
    _currentStatus = Status::Deactivated;
    _isRuntimeInitialized = false;
}

// Without this a step started again in the next scene would report its progress twice.
void BaseSideQuest::LeaveStep(Objective& step)
{
    step.ObjectiveReadyToCollectEvent.UnsubscribeAll(this);
    if (auto* progressable = dynamic_cast<ProgressableObjective*>(&step))
        progressable->ProgressChangeEvent.UnsubscribeAll(this);
}

void BaseSideQuest::ChangeStatus(Status status)
{
    // Memory and save are both up to date before the event, so a listener that calls
    // InitializeRuntimeState reads the new status. There is no check for an unchanged status: each
    // call saves and raises.
    _currentStatus = status;
    SaveSystem::SetInt(GetSaveKey(), static_cast<int>(status));
    SaveSystem::Save();
    StatusChangeEvent.Raise(this);
}

bool BaseSideQuest::IsSubObjectiveDone() const
{
    return CurrentSubObjective && (CurrentSubObjective->IsReadyToCollect || CurrentSubObjective->IsComplete);
}

void BaseSideQuest::SendAnalytics() { AnalyticsController::SendSideQuestEvent(this); }

void BaseSideQuest::Focus()
{
    if (const Ref<Transform> target = GetFocusTransform()) {
        if (FocusObjectController::Instance)
            FocusObjectController::Instance->FocusObjectAndGetBack(target, 2.5f, true);
        OnSideQuestFocusClickedEvent.Raise(this);
    } else if (auto* clickable = dynamic_cast<IClickableObjective*>(CurrentSubObjective)) {
        clickable->ClickableAction();
    }
}

IFocusTarget* BaseSideQuest::GetFocusTarget() const
{
    // An unfinished step points to its own target. A finished one points to the giver, or to the
    // chapter's ship if no giver is bound.
    if (!IsSubObjectiveDone())
        return CurrentSubObjective ? CurrentSubObjective->FindFocusTarget() : nullptr;
    if (_sideQuestGiver)
        return _sourceFocusTarget.get();
    const Ref<ChapterLevel> chapter = LevelManager::Instance ? LevelManager::Instance->CurrentChapter() : nullptr;
    return chapter ? chapter->GetShipFocusTarget().get() : nullptr;
}

Ref<Transform> BaseSideQuest::GetFocusTransform() const
{
    const IFocusTarget* target = GetFocusTarget();
    return target ? target->GetFocusTransform() : nullptr;
}

void BaseSideQuest::FocusTargetDetected()
{
    const Ref<Transform> target = GetFocusTransform();
    if (!target)
        return;
    if (FocusObjectController::Instance)
        FocusObjectController::Instance->FocusObject(target);
    if (TargetDetectedUI::Instance)
        TargetDetectedUI::Instance->PlayShow();
    if (ActiveSideQuestIndicator::Instance)
        ActiveSideQuestIndicator::Instance->SetActiveTarget(this);
}

Ref<QuestCurrency> BaseSideQuest::GetQuestCurrencyIfAvailable() const
{
    const auto* step = dynamic_cast<const CollectCurrencyFromPreyZoneObjective*>(CurrentSubObjective);
    return step ? step->Currency().As<QuestCurrency>() : nullptr;
}

void BaseSideQuest::ProcessRewardBeforeGiving(const std::shared_ptr<IRewardData>& reward) const
{
    // Lifts the drop point 1.5 above the giver's position; without a giver that is a component,
    // the reward keeps its own origin.
    if (const Ref<Component> giver = _sideQuestGiver.As<Component>())
        SetDropOrigin(reward.get(), Helper::AddY(giver->GetTransform()->Position(), 1.5f));
}

void BaseSideQuest::GiveRewardThroughCollectUI(std::shared_ptr<IRewardData> reward, const Action& onComplete,
                                               Vec3 dropPosition)
{
    // With nothing to show, the callback runs at once, so a step without a reward does not hold up
    // the quest.
    if (!reward)
        return onComplete();
    SetDropOrigin(reward.get(), dropPosition);
    CollectRewardUI::Instance->Init(std::move(reward), m_Code, RewardProcessType::GiveAtEnd, onComplete);
}

std::vector<Objective*> BaseSideQuest::Steps() const
{
    std::vector<Objective*> steps;
    // Asks for index 0, 1, 2 and so on until null comes back, so an override of
    // GetSubObjectiveAtIndex has to return null past its end or this would not stop.
    while (Objective* step = GetSubObjectiveAtIndex(Count(steps)))
        steps.push_back(step);
    return steps;
}

void BaseSideQuest::NumberSteps()
{
    int number = 0;
    for (Objective* step : Steps()) {
        step->SetParentSideQuestIfAny(this);
        // Numbers start at 1, in the order of the steps.
        step->SetObjectiveNumber(++number);
    }
}

} // namespace Pelanor
