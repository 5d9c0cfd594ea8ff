/*
 * Drives the achievement tab: task rows, a ladder of point rewards and a countdown, all fed by one
 * AchievementCollection that the panel hands out on creation. A claimed row credits its points at
 * once but refreshes the currency only after the coin effect; the ladder listens to that currency,
 * fills its bar and lights up the steps it passes. Rows report task changes to the list, which
 * sorts again and rebinds its rows. A new season makes both the list and the ladder reload. Rows
 * and steps are pooled, added when short and hidden when spare, so each Init must replace what the
 * previous binding left.
 */
#include "game/progression/missions/AchievementWidgets.h"

#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/contents/ChestOpener.h"
#include "game/chests/rewards/SimpleRewardPreviewUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationFields.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/ui/badges/NotificationBadgeUI.h"

#include <algorithm>

namespace Pelanor::UI::Achievements {

REGISTER(AchievementUI, m_NotificationBadgeUI, m_CoinParticle, m_AchievementMsg, m_PointIcon, m_PointAmount, m_Progress,
         m_ProgressTxt, m_Button, m_Visual, m_ClaimSFX, m_CollectedSFX);
REGISTER(AchievementCollectionUI, m_ParticleTarget, m_EntryTemplate, m_Container);
REGISTER(AchievementRewardUI, Holder, m_ClaimedVisual, m_RightTick, m_ClaimVisual, m_Glow, m_PointTxt, m_Button,
         m_ButtonImage, m_ClaimableTextColor, m_DefaultTextColor, m_DimmedColor, m_DimmedTextColor);
REGISTER(AchievementRewardPanelUI, m_PointIcon, m_Progress, m_ProgressSpeed, m_StepTemplate, m_Container, m_PunchSFX,
         m_RewardPreview);
REGISTER(AchievementSeasonTimerUI, m_RemainingTimerTxt);
REGISTER(AchievementPanelUI, m_Collection, m_CollectionUI, m_SeasonTimerUI, m_RewardPanelUI);

// The entry

void AchievementUI::OnCreate() { m_Button->OnClick.Subscribe(this, &AchievementUI::OnClick); }

// The task is shared and can outlive the row, so the subscription has to go before the row does.
void AchievementUI::OnDestroy() { SetAchievement(nullptr); }

void AchievementUI::Init(std::shared_ptr<AchievementBase> achievement, Ref<Currency> points,
                         Ref<Transform> particleTarget)
{
    // This comes first because the title and the points are read from _achievement; the parameter
    // has been moved from and is empty afterwards.
    SetAchievement(std::move(achievement));
    _points = points;
    _particleTarget = particleTarget;
    m_AchievementMsg->SetText(MissionCenterManager::Instance->TitlesData->GetTitle(*_achievement));
    m_PointIcon->SetSprite(points->Icon);
    m_PointAmount->SetText(std::to_string(_achievement->RewardPoints));
    RefreshUI();
}

// Accepts null to let go of the task. Dropping the old subscription first keeps a reused row from
// reacting to its former task, and leaves a single subscription when the same task is set again.
void AchievementUI::SetAchievement(std::shared_ptr<AchievementBase> achievement)
{
    if (_achievement)
        _achievement->OnUpdate.UnsubscribeAll(this);
    _achievement = std::move(achievement);
    if (_achievement)
        _achievement->OnUpdate.Subscribe(this, &AchievementUI::OnAchievementUpdate);
}

void AchievementUI::OnAchievementUpdate()
{
    RefreshUI();
    // The list answers this by sorting again, which can bind this row to another task, so nothing
    // after it may rely on _achievement being the same.
    OnUpdate.Raise();
}

void AchievementUI::RefreshUI()
{
    m_Progress->SetFillAmount(_achievement->Progress());
    m_ProgressTxt->SetText(fmt::format("{}/{}", _achievement->Current(), _achievement->Target));
    const bool available = _achievement->CanCollect();
    m_Button->SetInteractable(available);
    if (m_NotificationBadgeUI) {
        if (available)
            m_NotificationBadgeUI->Show(1);
        else
            m_NotificationBadgeUI->Hide();
    }
    // Collected is tested first and so wins over Available; a task that is neither gets the
    // default look.
    SetVisualState(_achievement->IsCollected() ? VisualState::Collected
                   : available                 ? VisualState::Available
                                               : VisualState::Default);
}

void AchievementUI::SetVisualState(VisualState state)
{
    // Rows are rebound on every reload, so an unchanged state returns before any object is
    // switched off and on.
    if (state == _state)
        return;
    _state = state;
    // Everything is hidden before the chosen set is shown, so an object listed under several
    // states still ends up active when one of them is current.
    for (const VisualData& data : m_Visual)
        for (const Ref<SceneObject>& visual : data.m_Visuals)
            visual->SetActive(false);
    // The first entry for the state wins. A state without an entry leaves all the listed objects
    // hidden.
    const auto found = std::ranges::find(m_Visual, state, &VisualData::m_VisualState);
    _currentVisualData = found != m_Visual.end() ? &*found : nullptr;
    if (_currentVisualData)
        for (const Ref<SceneObject>& visual : _currentVisualData->m_Visuals)
            visual->SetActive(true);
}

void AchievementUI::OnClick()
{
    // Tests the task again at the moment of the tap, rather than trusting the look or the button
    // state from the last refresh.
    if (!_achievement || !_achievement->CanCollect())
        return;
    AudioManager::Play(m_ClaimSFX);
    // The counter and the ladder hear of the points only when the coins land.
    _points->AddToAccount(_achievement->RewardPoints, false);
    // The flag is set right after the credit, before the effect plays, so the claim does not
    // depend on the sequence reaching its end.
    _achievement->SetIsCollected(true);
    m_CoinParticle->SetSprite(_points->Icon);
    m_CoinParticle->Attractor = _particleTarget;
    // One coin per point, up to ten: a reward of 4 bursts 4 coins, a reward of 25 bursts 10.
    m_CoinParticle->SetBurst(std::min(_achievement->RewardPoints, 10));
    // A reload within the next 0.6 may call Init and replace _points, so the callback keeps the
    // currency that was actually credited.
    const Ref<Currency> points = _points;
    Sequence::Create(this)
        .AppendCallback(this, [this] { m_CoinParticle->Play(); })
        .AppendInterval(0.6f)
        .AppendCallback(this, [this, points] {
            AudioManager::Play(m_CollectedSFX);
            points->Refresh();
            OnClaim.Raise();
        });
    // SetIsCollected raises OnCollect but not OnUpdate, so the row has to redraw itself to show
    // the collected look now. The list sorts again later, on OnClaim.
    RefreshUI();
}

// The list

void AchievementCollectionUI::Setup(Ref<AchievementCollection> collection)
{
    SetCollection(collection);
    InitAchievementList();
    LoadAchievements();
    SubscribeToAchievementsUI();
}

void AchievementCollectionUI::SetCollection(Ref<AchievementCollection> collection)
{
    // Without this, a replaced collection would go on triggering reloads here when its season
    // changes.
    if (_collection)
        _collection->OnNewSeasonStart.UnsubscribeAll(this);
    _collection = collection;
    if (_collection)
        _collection->OnNewSeasonStart.Subscribe(this, &AchievementCollectionUI::LoadAchievements);
}

void AchievementCollectionUI::InitAchievementList()
{
    // Only ever adds rows. A season with fewer tasks leaves spare ones, which LoadAchievements
    // hides.
    while (Count(m_Achievements) < Count(_collection->CurrentAchievements()))
        m_Achievements.push_back(Instantiate(m_EntryTemplate, m_Container));
}

void AchievementCollectionUI::SubscribeToAchievementsUI()
{
    for (const Ref<AchievementUI>& entry : m_Achievements) {
        // This runs again over all rows whenever the list grows, so old subscriptions are removed
        // first; otherwise one task change would reload the list several times.
        entry->OnUpdate.UnsubscribeAll(this);
        entry->OnClaim.UnsubscribeAll(this);
        entry->OnUpdate.Subscribe(this, &AchievementCollectionUI::LoadAchievements);
        entry->OnClaim.Subscribe(this, &AchievementCollectionUI::LoadAchievements);
    }
}

void AchievementCollectionUI::OnCreate() { _scrollView = GetComponent<ScrollView>(); }

void AchievementCollectionUI::OnEnable()
{
    if (_scrollView)
        _scrollView->SetNormalizedPosition({1, 1});
    // LoadAchievements does nothing while the list is hidden, so changes made in the meantime are
    // caught up here.
    if (_collection)
        LoadAchievements();
}

void AchievementCollectionUI::OnDestroy() { SetCollection(nullptr); }

void AchievementCollectionUI::LoadAchievements()
{
    if (!_collection || !GetSceneObject()->IsActiveInHierarchy())
        return;
    // A copy of the pointers, so sorting for display leaves the collection's own order alone.
    auto order = _collection->CurrentAchievements();
    // Sorts open tasks before collected ones, then by falling progress. An open task at 1.0, an
    // open one at 0.2 and a collected one give the keys (false, -1.0), (false, -0.2) and (true,
    // -1.0), in that order. Being stable, the sort keeps ties in season order.
    std::ranges::stable_sort(order, {},
                             [](const auto& task) { return std::pair(task->IsCollected(), -task->Progress()); });
    // A later season may bring more tasks than there are entries.
    if (Count(order) > Count(m_Achievements)) {
        InitAchievementList();
        SubscribeToAchievementsUI();
    }
    for (int i = 0; i < Count(m_Achievements); ++i) {
        const bool used = i < Count(order);
        m_Achievements[i]->SetObjectActive(used);
        if (used)
            m_Achievements[i]->Init(order[i], _collection->RewardCurrency, m_ParticleTarget);
    }
}

Ref<AchievementUI> AchievementCollectionUI::GetAvailableAchievementUI() const
{
    // A hidden surplus entry keeps the look of the task that it showed last.
    for (const Ref<AchievementUI>& entry : m_Achievements)
        if (entry->IsActiveAndEnabled() && entry->IsAvailable())
            return entry;
    return nullptr;
}

// A ladder step

void AchievementRewardUI::OnCreate() { m_Button->OnClick.Subscribe(this, &AchievementRewardUI::OnClick); }

void AchievementRewardUI::Init(AchievementReward& step, Ref<Currency> points, Ref<SimpleRewardPreviewUI> preview)
{
    // Keeps the address of an element of the collection's Rewards, so the steps must be bound
    // again if that vector is rebuilt.
    Reward = &step;
    _points = points;
    _preview = preview;
    // Needs Reward and _points to be set already, since CanClaim reads both.
    _isClaimable = CanClaim();
    RefreshUI();
}

bool AchievementRewardUI::CanClaim() const { return Reward && Reward->CanClaim(_points); }

bool AchievementRewardUI::TryUpdateCanClaimState()
{
    // A step shown as claimable stays so until it is tapped or bound again; this call never takes
    // the look away.
    if (_isClaimable)
        return false;
    _isClaimable = CanClaim();
    RefreshUI();
    return true;
}

void AchievementRewardUI::RefreshUI()
{
    m_PointTxt->SetText(std::to_string(Reward->TotalRequiredPoints));
    // Stays tappable in every state, because a tap on a step that cannot be claimed opens the
    // preview of its rewards.
    m_Button->SetInteractable(true);
    ShowLook(Reward->IsClaimed(), _isClaimable);
}

void AchievementRewardUI::ShowLook(bool claimed, bool claimable)
{
    m_ClaimedVisual->SetActive(claimed);
    m_RightTick->SetActive(claimed);
    m_ButtonImage->SetColor(claimed ? m_DimmedColor : Color::White);
    // Claimed takes precedence over claimable for the text colour, as dimming does for the button
    // image.
    m_PointTxt->SetColor(claimed ? m_DimmedTextColor : claimable ? m_ClaimableTextColor : m_DefaultTextColor);
    m_ClaimVisual->SetActive(claimable);
    m_Glow->SetActive(claimable);
}

void AchievementRewardUI::TestShowClaimedState() { ShowLook(true, false); }
void AchievementRewardUI::TestShowClaimableState() { ShowLook(false, true); }
void AchievementRewardUI::TestShowNotClaimableState() { ShowLook(false, false); }

void AchievementRewardUI::OnClick()
{
    AudioManager::ButtonClick();
    // Asks the live balance, since the shown flag lags behind while the bar fills. A step whose
    // points are already in the account can thus be claimed before the fill reaches it.
    _isClaimable = CanClaim();
    if (!_isClaimable)
        return _preview->Show(Reward->Rewards, RectOf(m_Button)->ScreenCenter());
    ChestOpener::Instance->OpenChest(Reward->Rewards);
    Reward->SetIsClaimed(true);
    // Cleared before the redraw, so the glow and claim marker go out along with the change to the
    // claimed look.
    _isClaimable = false;
    RefreshUI();
}

// The ladder

void AchievementRewardPanelUI::Setup(Ref<AchievementCollection> collection)
{
    // Setup may run again with another collection, so the previous one is released first.
    if (_collection)
        _collection->OnNewSeasonStart.UnsubscribeAll(this);
    _collection = collection;
    // The currency must be in place before LoadRewards, which passes _points to each step, and
    // before UpdateProgress, which reads the balance.
    SetCurrency(collection->RewardCurrency);
    InitRewardList();
    LoadRewards();
    m_PointIcon->SetSprite(_points->Icon);
    UpdateProgress(false);
    _collection->OnNewSeasonStart.Subscribe(this, &AchievementRewardPanelUI::OnSeasonReset);
    TryShowTNextTargetReward();
}

void AchievementRewardPanelUI::SetCurrency(Ref<Currency> points)
{
    // Also called with null on destruction, which drops the old subscription and adds none.
    if (_points)
        _points->Update.UnsubscribeAll(this);
    _points = points;
    if (_points)
        _points->Update.Subscribe(this, &AchievementRewardPanelUI::OnCurrencyUpdate);
}

void AchievementRewardPanelUI::InitRewardList()
{
    while (Count(m_AchievementRewards) < Count(_collection->Rewards))
        m_AchievementRewards.push_back(Instantiate(m_StepTemplate, m_Container));
}

void AchievementRewardPanelUI::LoadRewards()
{
    InitRewardList();
    for (int i = 0; i < Count(m_AchievementRewards); ++i) {
        const bool used = i < Count(_collection->Rewards);
        m_AchievementRewards[i]->SetObjectActive(used);
        if (used)
            m_AchievementRewards[i]->Init(_collection->Rewards[i], _points, m_RewardPreview);
    }
}

void AchievementRewardPanelUI::OnEnable() { TryShowTNextTargetReward(); }

// Stops the delayed preview that TryShowTNextTargetReward may have asked for, so it is not left
// pending for a hidden panel.
void AchievementRewardPanelUI::OnDisable() { m_RewardPreview->StopDelayTween(); }

void AchievementRewardPanelUI::OnDestroy()
{
    if (_collection)
        _collection->OnNewSeasonStart.UnsubscribeAll(this);
    SetCurrency(nullptr);
}

// Picks the lowest step that the balance covers but that does not look claimable yet. With steps
// at 10, 20 and 30 points, a balance of 25 and the first already lit, that is the step at 20.
// Claimed steps are passed over because CanClaim is false for them.
void AchievementRewardPanelUI::FindNextStep()
{
    _nextStep = nullptr;
    for (int i = 0; i < Count(_collection->Rewards) && i < Count(m_AchievementRewards); ++i)
        if (m_AchievementRewards[i]->NeedToMakeClaimable()) {
            _nextStep = m_AchievementRewards[i];
            break;
        }
    _nextStepFill = _nextStep ? _collection->GetProgress(_nextStep->Reward->TotalRequiredPoints) : 0;
}

void AchievementRewardPanelUI::UpdateProgress(bool animate)
{
    const float target = _collection->GetProgress(_points->CurrencyInAccount());
    // Kills the running fill before the shown amount is read, so two tweens never write the bar at
    // once and the new one starts where the old one stopped.
    _fill.Kill();
    const float from = m_Progress->FillAmount();
    // A ladder without a fill speed could never animate; it jumps.
    if (!animate || m_ProgressSpeed <= 0) {
        m_Progress->SetFillAmount(target);
        // With no fill to cross the steps one by one, they are all brought up to date here. Pooled
        // steps that were never bound have no Reward and are skipped.
        for (const Ref<AchievementRewardUI>& step : m_AchievementRewards)
            if (step->Reward)
                step->TryUpdateCanClaimState();
        return;
    }
    _nextStepFill = _nextStep ? _collection->GetProgress(_nextStep->Reward->TotalRequiredPoints) : 0;
    // The duration follows the distance, so the bar moves at a constant speed: from 0.2 to 0.5 at
    // speed 0.5 takes 0.3 / 0.5 = 0.6.
    _fill = Tween::Value(this, from, target, std::abs(target - from) / m_ProgressSpeed, [this](float fill) {
        m_Progress->SetFillAmount(fill);
        TryToMakeNextRewardClaimable(fill);
    });
}

void AchievementRewardPanelUI::TryToMakeNextRewardClaimable(float value)
{
    // Each pass handles one step, so a long fill punches the steps it crosses one after the other.
    if (!_nextStep || value < _nextStepFill || !_nextStep->TryUpdateCanClaimState())
        return;
    Tween::PunchScale(_nextStep->Holder, 0.15f, 0.3f, 1, 1);
    // The step just lit no longer needs lighting, so the search moves on to the next covered one,
    // or to null, which ends the checks for this fill.
    FindNextStep();
    AudioManager::Play(m_PunchSFX);
}

void AchievementRewardPanelUI::OnCurrencyUpdate()
{
    // The target step has to be chosen before the fill starts, because the tween compares its
    // value with that step's position.
    FindNextStep();
    UpdateProgress(true);
}

void AchievementRewardPanelUI::OnSeasonReset()
{
    // Steps are bound again first, so the jump that follows works on the new season's claimed
    // flags.
    LoadRewards();
    UpdateProgress(false);
}

void AchievementRewardPanelUI::TryShowTNextTargetReward()
{
    // OnEnable can come before Setup, when there is no collection yet; Setup calls this again once
    // the steps are bound.
    if (!_collection || !IsActiveAndEnabled())
        return;
    for (int i = 0; i < Count(_collection->Rewards) && i < Count(m_AchievementRewards); ++i) {
        const Ref<AchievementRewardUI> step = m_AchievementRewards[i];
        // Skips claimed steps and those ready to claim, leaving the first one the player still
        // needs points for. If there is none, no preview is shown.
        if (!step->Reward->IsClaimed() && !step->CanClaim())
            // At the chest itself, as a tap on it shows it: the step spans its stretch of the bar.
            return m_RewardPreview->Show(step->Reward->Rewards, step->ClaimButton()->GetTransform(), 0.5f);
    }
}

// The countdown

std::string AchievementSeasonTimerUI::Format(int64_t remainingTicks)
{
    const LocalizationAchievementFields& words = LocalizationManager::Instance->AchievementFields;
    const TimeSpan left = TimeSpan::FromTicks(remainingTicks);
    const std::string label = words.TimeRemaining.Get(), days = words.DaysShort.Get(), hours = words.HoursShort.Get(),
                      minutes = words.MinutesShort.Get(), seconds = words.SecondsShort.Get();
    // The limits are strict, so exactly one day uses the hour form and reads 24 hours, 00 minutes,
    // 00 seconds. The leading number is the whole total in its unit: 1 day, 2 hours and 3 minutes
    // give 1, 02 and 03.
    if (remainingTicks > TimeSpan::TicksPerDay)
        return fmt::format("{}<color=yellow>{}{} {:02}{} {:02}{}</color>", label,
                           static_cast<int64_t>(left.TotalDays()), days, left.Hours(), hours, left.Minutes(), minutes);
    if (remainingTicks > TimeSpan::TicksPerHour)
        return fmt::format("{}<color=yellow>{:02}{} {:02}{} {:02}{}</color>", label,
                           static_cast<int64_t>(left.TotalHours()), hours, left.Minutes(), minutes, left.Seconds(),
                           seconds);
    // Exactly one hour also lands here and shows as 60 minutes and 00 seconds, since the minutes
    // are a total and not a remainder.
    return fmt::format("{}<color=yellow>{:02}{} {:02}{}</color>", label, static_cast<int64_t>(left.TotalMinutes()),
                       minutes, left.Seconds(), seconds);
}

// Shows the collection's stored RemainingTicks, so the text is only as fresh as the last refresh
// of that value.
void AchievementSeasonTimerUI::UpdateTimerText() { m_RemainingTimerTxt->SetText(Format(_collection->RemainingTicks)); }

void AchievementSeasonTimerUI::Update()
{
    if (_collection)
        UpdateTimerText();
}

// The tab

void AchievementPanelUI::OnCreate()
{
    // All three get the same collection, so the tasks, the countdown and the ladder describe the
    // same season.
    m_CollectionUI->Setup(m_Collection);
    m_SeasonTimerUI->Setup(m_Collection);
    m_RewardPanelUI->Setup(m_Collection);
}

} // namespace Pelanor::UI::Achievements
