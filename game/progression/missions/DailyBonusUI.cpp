/*
 * Shows the days of the attendance bonus as cards and lets the player collect them. The panel
 * gives the cards their days through Init; from then on the day's events and a change of today's
 * number lead to RefreshUI, which picks a visual state, and SetVisualState, which swaps the
 * objects shown and decides what can be clicked. A click on a collectable card opens the reward
 * window, whose callback marks the day collected, and that event repaints the card.
 */
#include "game/progression/missions/DailyBonusUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/chests/rewards/RewardProcessType.h"
#include "game/progression/missions/MissionCenterManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(DailyBonusUI, m_Button, m_DayText, DayCountText, m_RewardCards, m_Visual);
REGISTER(DailyBonusPanelUI, m_BonusUIList);

namespace {

Ref<DailyBonusCollection> Attendance() { return MissionCenterManager::Instance->AttendanceBonusCollection; }

} // namespace

void DailyBonusUI::OnCreate()
{
    m_Button->OnClick.Subscribe(this, &DailyBonusUI::OnClick);
    Attendance()->OnTodaysDayNoUpdate.Subscribe(this, &DailyBonusUI::RefreshUI);
}

void DailyBonusUI::OnDestroy()
{
    if (_day) {
        _day->OnUnlock.UnsubscribeAll(this);
        _day->OnCollect.UnsubscribeAll(this);
    }
    // Attendance() needs a live manager, which may already be gone when the card is destroyed.
    if (MissionCenterManager::Instance)
        Attendance()->OnTodaysDayNoUpdate.UnsubscribeAll(this);
}

void DailyBonusUI::SetData(DailyBonusData& day)
{
    // A card can be given another day, so it first lets go of the old one, whose events would
    // otherwise keep repainting it.
    if (_day) {
        _day->OnUnlock.UnsubscribeAll(this);
        _day->OnCollect.UnsubscribeAll(this);
    }
    _day = &day;
    day.OnUnlock.Subscribe(this, &DailyBonusUI::RefreshUI);
    day.OnCollect.Subscribe(this, &DailyBonusUI::OnCollect);
}

void DailyBonusUI::Init(DailyBonusData& day)
{
    SetData(day);
    m_DayText->SetText(DayCountText, day.m_Day);
    const RewardList& rewards = day.Rewards();
    for (size_t i = 0; i < m_RewardCards.size(); ++i) {
        // Must be settled before RefreshUI, since the number of active reward cards decides there
        // how clicks are handled.
        m_RewardCards[i]->SetObjectActive(i < rewards.size());
        if (i < rewards.size())
            m_RewardCards[i]->Setup(rewards[i]);
    }
    RefreshUI();
}

void DailyBonusUI::RefreshUI()
{
    if (!_day)
        return;
    const int today = Attendance()->TodaysDayNo();
    // With today at 3, an uncollected day 2 is Unclaimed, day 3 is Today, day 4 is Tomorrow and
    // day 5 stays Default. Collected is tested first because a collected day is still unlocked.
    VisualState state = VisualState::Default;
    if (_day->IsCollected())
        state = VisualState::Collected;
    else if (_day->IsUnlocked())
        state = _day->m_Day == today ? VisualState::Today : VisualState::Unclaimed;
    else if (_day->m_Day == today + 1)
        state = VisualState::Tomorrow;
    SetVisualState(state);
}

void DailyBonusUI::SetVisualState(VisualState state)
{
    // The visuals already fit, but Init may have changed the number of rewards, so the clicks are
    // worked out again.
    if (state == _currentState)
        return RefreshInteractionForState(state);
    // Hides the objects of all states before showing those of the new one, so an object shared by
    // two states ends up visible.
    for (const VisualData& data : m_Visual)
        for (const Ref<SceneObject>& visual : data.m_Visuals)
            visual->SetActive(false);
    _currentState = state;
    const auto match = std::ranges::find(m_Visual, state, &VisualData::m_VisualState);
    _currentVisualData = match == m_Visual.end() ? nullptr : &*match;
    if (_currentVisualData)
        for (const Ref<SceneObject>& visual : _currentVisualData->m_Visuals)
            visual->SetActive(true);
    RefreshInteractionForState(state);
}

bool DailyBonusUI::UsesSpecificRewardPreviewOnly() const
{
    // Counts each card's own active flag rather than its place in the hierarchy, so the answer is
    // the same while the panel is hidden.
    return std::ranges::count_if(
               m_RewardCards, [](const Ref<CardViewBase>& card) { return card->GetSceneObject()->IsActiveSelf(); }) > 1;
}

bool DailyBonusUI::CanCollectCurrentState() const
{
    return _day && !_day->IsCollected() && (_day->IsUnlocked() || IsCollectableVisualState(_currentState));
}

void DailyBonusUI::CacheNonRewardGraphics()
{
    if (std::exchange(_nonRewardGraphicsCached, true))
        return;
    // Has to happen before RaycastTarget is first changed, or the stored value would not be the
    // initial one. Inactive graphics are included because a later state may show them.
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Inactive::Include)) {
        const bool inRewardCard = std::ranges::any_of(m_RewardCards, [&](const Ref<CardViewBase>& card) {
            return graphic->GetTransform()->IsChildOf(card->GetTransform());
        });
        if (!inRewardCard)
            _nonRewardGraphics.emplace_back(graphic, graphic->RaycastTarget);
    }
}

void DailyBonusUI::RefreshInteractionForState(VisualState state)
{
    const bool collectable = IsCollectableVisualState(state);
    // A collectable day is clicked as a whole. Otherwise a day with one reward keeps the button,
    // which opens that reward's preview, while a day with two or more turns it off and leaves the
    // clicks to the reward cards.
    const bool enabled = collectable || !UsesSpecificRewardPreviewOnly();
    m_Button->SetInteractable(enabled);
    CacheNonRewardGraphics();
    for (const auto& [graphic, initial] : _nonRewardGraphics)
        if (graphic)
            graphic->RaycastTarget = enabled && initial;
    // A card that can be collected is one big button; otherwise each reward shows its own preview.
    for (const Ref<CardViewBase>& card : m_RewardCards) {
        card->SetRewardPreviewOnClickEnabled(!collectable);
        card->SetRaycastTargetEnabled(!collectable);
    }
}

void DailyBonusUI::OnClick()
{
    if (!_day)
        return;
    if (CanCollectCurrentState()) {
        AudioManager::ButtonClick();
        // The day is marked collected only in the callback, not on the click itself.
        CollectRewardUI::Instance->Init(_day->Rewards(), "DailyBonus", RewardProcessType::GiveAtEnd, {},
                                        {this, [this] { _day->SetIsCollected(true); }});
        return;
    }
    if (UsesSpecificRewardPreviewOnly())
        return;
    // At most one reward card is active here, so the first one found is the only one.
    const auto first = std::ranges::find_if(
        m_RewardCards, [](const Ref<CardViewBase>& card) { return card->GetSceneObject()->IsActiveInHierarchy(); });
    AudioManager::ButtonClick();
    if (first != m_RewardCards.end())
        (*first)->ShowRewardPreview();
}

void DailyBonusPanelUI::OnCreate()
{
    SimpleTab::OnCreate();
    std::vector<DailyBonusData>& days = Attendance()->BonusData;
    // A list of cards longer than the days is a wiring error; the extra cards stay empty.
    for (size_t i = 0; i < std::min(days.size(), m_BonusUIList.size()); ++i)
        m_BonusUIList[i]->Init(days[i]);
}

} // namespace Pelanor
