#include "game/progression/missions/AchievementWidgets.h"

#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/contents/ChestOpener.h"
#include "game/chests/rewards/SimpleRewardPreviewUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationFields.h"
#include "game/data/localization/LocalizationManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(AchievementUI, m_CoinParticle, m_AchievementMsg, m_PointAmount, m_ProgressTxt, m_PointIcon, m_Progress,
         m_Button, m_CollectedVisual, m_ClaimSFX, m_CollectedSFX);
REGISTER(AchievementRewardUI, m_RightTick, m_Glow, m_PointTxt, m_Button, m_ButtonImage, m_ClaimableTextColor,
         m_DimmedColor);
REGISTER(AchievementPanelUI, m_Collection, m_EntryTemplate, m_StepTemplate, m_EntryContainer, m_StepContainer,
         m_PointIcon, m_Progress, m_RemainingTimerTxt, m_RewardPreview, m_ProgressSpeed, m_PunchSFX);

namespace {

std::string CountDown(TimeSpan left)
{
    const LocalizationAchievementFields& words = LocalizationManager::Instance->AchievementFields;
    const std::string hours = words.HoursShort.Get(), minutes = words.MinutesShort.Get(),
                      seconds = words.SecondsShort.Get();
    if (left > TimeSpan::FromDays(1))
        return fmt::format("{}{} {:02}{} {:02}{}", left.Days(), words.DaysShort.Get(), left.Hours(), hours,
                           left.Minutes(), minutes);
    if (left > TimeSpan::FromHours(1))
        return fmt::format("{:02}{} {:02}{} {:02}{}", static_cast<int>(left.TotalHours()), hours, left.Minutes(),
                           minutes, left.Seconds(), seconds);
    return fmt::format("{:02}{} {:02}{}", static_cast<int>(left.TotalMinutes()), minutes, left.Seconds(), seconds);
}

} // namespace

void AchievementUI::Init(std::shared_ptr<AchievementBase> achievement, Ref<Currency> points,
                         Ref<Transform> particleTarget)
{
    if (!_achievement)
        m_Button->OnClick.Subscribe(this, &AchievementUI::OnClick);
    _achievement = std::move(achievement);
    _points = points;
    m_CoinParticle->Attractor = particleTarget;
    m_CoinParticle->SetSprite(points->Icon);
    m_PointIcon->SetSprite(points->Icon);
    m_AchievementMsg->SetText(_achievement->GetTitle());
    m_PointAmount->SetText(std::to_string(_achievement->RewardPoints));
    RefreshUI();
}

void AchievementUI::RefreshUI()
{
    m_Progress->SetFillAmount(_achievement->Progress());
    m_ProgressTxt->SetText(fmt::format("{}/{}", _achievement->Current(), _achievement->Target));
    m_Button->SetInteractable(IsAvailable());
    m_Button->SetObjectActive(!_achievement->IsCollected());
    m_CollectedVisual->SetActive(_achievement->IsCollected());
}

void AchievementUI::OnClick()
{
    if (!IsAvailable())
        return;
    AudioManager::Play(m_ClaimSFX);
    // The ladder hears of the points only when the coins land.
    _points->AddToAccount(_achievement->RewardPoints, false);
    _achievement->Collect();
    m_CoinParticle->SetBurst(std::min(_achievement->RewardPoints, 10));
    m_CoinParticle->Play();
    CallAfter(0.6f, [this] {
        AudioManager::Play(m_CollectedSFX);
        _points->Refresh();
    });
    RefreshUI();
}

void AchievementRewardUI::Init(const AchievementReward& step, Ref<Currency> points, Ref<SimpleRewardPreviewUI> preview)
{
    Reward = &step;
    _points = points;
    _preview = preview;
    m_Button->OnClick.Subscribe(this, &AchievementRewardUI::OnClick);
    m_PointTxt->SetText(std::to_string(step.TotalRequiredPoints));
}

void AchievementRewardUI::RefreshUI()
{
    _isClaimable = Reward->CanClaim(_points);
    const Color tint = Reward->IsClaimed() ? m_DimmedColor : Color::White;
    m_ButtonImage->SetColor(tint);
    m_PointTxt->SetColor(_isClaimable ? m_ClaimableTextColor : tint);
    m_RightTick->SetActive(Reward->IsClaimed());
    m_Glow->SetActive(_isClaimable);
}

bool AchievementRewardUI::TryUpdateCanClaimState()
{
    if (_isClaimable || !Reward->CanClaim(_points))
        return false;
    RefreshUI();
    return true;
}

void AchievementRewardUI::OnClick()
{
    AudioManager::ButtonClick();
    if (!Reward->CanClaim(_points))
        return _preview->Show(Reward->Rewards, RectOf(m_Button)->ScreenCenter());
    ChestOpener::Instance->OpenChest(Reward->Rewards);
    Reward->Claim();
    RefreshUI();
}

void AchievementPanelUI::Show()
{
    SimpleTab::Show();
    if (_entries.empty())
        Setup();
    Reload();
    m_RewardPreview->StopDelayTween();
    for (const Ref<AchievementRewardUI>& step : _steps)
        if (step->Reward->TotalRequiredPoints > m_Collection->RewardCurrency->CurrencyInAccount())
            return m_RewardPreview->Show(step->Reward->Rewards, step->ClaimButton()->GetTransform(), 0.5f);
}

void AchievementPanelUI::Setup()
{
    for (const auto& achievement : m_Collection->CurrentAchievements()) {
        _entries.push_back(Instantiate(m_EntryTemplate, m_EntryContainer));
        achievement->OnUpdate.Subscribe(this, &AchievementPanelUI::LoadAchievements);
    }
    for (const AchievementReward& step : m_Collection->Rewards) {
        _steps.push_back(Instantiate(m_StepTemplate, m_StepContainer));
        _steps.back()->Init(step, m_Collection->RewardCurrency, m_RewardPreview);
    }
    m_PointIcon->SetSprite(m_Collection->RewardCurrency->Icon);
    m_Collection->RewardCurrency->Update.Subscribe(this, &AchievementPanelUI::OnPointsChanged);
    m_Collection->OnNewSeasonStart.Subscribe(this, &AchievementPanelUI::Reload);
}

void AchievementPanelUI::Reload()
{
    LoadAchievements();
    _fill.Kill();
    m_Progress->SetFillAmount(m_Collection->GetProgress(m_Collection->RewardCurrency->CurrencyInAccount()));
    for (const Ref<AchievementRewardUI>& step : _steps)
        step->RefreshUI();
}

void AchievementPanelUI::LoadAchievements()
{
    auto order = m_Collection->CurrentAchievements();
    std::ranges::stable_sort(order, {},
                             [](const auto& task) { return std::pair(task->IsCollected(), -task->Progress()); });
    for (size_t i = 0; i < order.size(); ++i)
        _entries[i]->Init(order[i], m_Collection->RewardCurrency, m_PointIcon->GetTransform());
}

Ref<AchievementUI> AchievementPanelUI::GetAvailableAchievementUI() const
{
    for (const Ref<AchievementUI>& entry : _entries)
        if (entry->IsAvailable())
            return entry;
    return nullptr;
}

void AchievementPanelUI::OnPointsChanged()
{
    LoadAchievements();
    const float from = m_Progress->FillAmount();
    const float to = m_Collection->GetProgress(m_Collection->RewardCurrency->CurrencyInAccount());
    const float seconds = m_ProgressSpeed > 0 ? std::abs(to - from) / m_ProgressSpeed : 0;
    _fill.Kill();
    _fill = Tween::Value(this, from, to, seconds, [this](float fill) { SetFill(fill); });
}

void AchievementPanelUI::SetFill(float fill)
{
    m_Progress->SetFillAmount(fill);
    for (const Ref<AchievementRewardUI>& step : _steps) {
        if (fill + 0.001f < m_Collection->GetProgress(step->Reward->TotalRequiredPoints) ||
            !step->TryUpdateCanClaimState())
            continue;
        Tween::PunchScale(step->GetTransform(), 0.15f, 0.3f, 1, 1);
        AudioManager::Play(m_PunchSFX);
    }
}

void AchievementPanelUI::Update()
{
    const std::string label = LocalizationManager::Instance->AchievementFields.TimeRemaining.Get();
    m_RemainingTimerTxt->SetText(label + "<color=yellow>" + CountDown(m_Collection->GetRemainingTime()) + "</color>");
}

} // namespace Pelanor
