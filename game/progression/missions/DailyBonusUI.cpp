#include "game/progression/missions/DailyBonusUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/chests/rewards/RewardProcessType.h"
#include "game/progression/missions/MissionCenterManager.h"

namespace Pelanor {

REGISTER(DailyBonusUI, m_Button, m_DayText, DayCountText, m_RewardCards, m_CollectedVisual, m_CollectableVisual,
         m_TomorrowVisual);
REGISTER(DailyBonusPanelUI, m_BonusUIList);

namespace {

Ref<DailyBonusCollection> Attendance() { return MissionCenterManager::Instance->AttendanceBonusCollection; }

} // namespace

void DailyBonusUI::Init(DailyBonusData& day)
{
    _day = &day;
    day.OnCollect.Subscribe(this, &DailyBonusUI::RefreshUI);
    Attendance()->OnTodaysDayNoUpdate.Subscribe(this, &DailyBonusUI::RefreshUI);
    m_Button->OnClick.Subscribe(this, &DailyBonusUI::OnClick);
    m_DayText->SetText(DayCountText, day.m_Day);
    for (size_t i = 0; i < m_RewardCards.size(); ++i) {
        m_RewardCards[i]->SetObjectActive(i < day.m_Rewards.size());
        if (i < day.m_Rewards.size())
            m_RewardCards[i]->Setup(day.m_Rewards[i]);
    }
    RefreshUI();
}

void DailyBonusUI::RefreshUI()
{
    const bool canCollect = _day->CanCollect();
    m_CollectedVisual->SetActive(_day->IsCollected());
    m_CollectableVisual->SetActive(canCollect);
    m_TomorrowVisual->SetActive(_day->m_Day == Attendance()->TodaysDayNo() + 1);
    // A card that can be collected is one big button.
    for (const Ref<CardViewBase>& card : m_RewardCards)
        card->SetRaycastTargetEnabled(!canCollect);
}

void DailyBonusUI::OnClick()
{
    AudioManager::ButtonClick();
    if (_day->CanCollect())
        CollectRewardUI::Instance->Init(_day->m_Rewards, "DailyBonus", RewardProcessType::GiveAtEnd, {},
                                        {this, [this] { _day->Collect(); }});
    else if (_day->m_Rewards.size() == 1)
        m_RewardCards.front()->ShowRewardPreview();
}

void DailyBonusPanelUI::Start()
{
    std::vector<DailyBonusData>& days = Attendance()->BonusData;
    for (size_t i = 0; i < std::min(days.size(), m_BonusUIList.size()); ++i)
        m_BonusUIList[i]->Init(days[i]);
}

} // namespace Pelanor
