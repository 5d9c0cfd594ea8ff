/*
 * Draws the account's experience as a level number, a bar and a "have/needed" text. Start shows
 * the current state without animation, then each change of the currency rebuilds one sequence that
 * fills the bar level by level. PlayLevelUpBeat moves the shown tier up inside that sequence,
 * while ComputeProgress refreshes the amounts when the sequence is built.
 */
#include "game/ui/experience/XpPanelUI.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "framework/utilities/Helper.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor {

REGISTER(XpPanelUI, m_FillImage, m_LevelText, m_ProgressText, m_BlockLevel, m_UserLevelsData, m_Particle,
         m_ZodeIconImage, m_PopScale, m_PopDuration);

void XpPanelUI::OnCreate()
{
    Instance = this;
    _xp = CurrencyManager::Instance->XpCurrency;
    _initialScale = GetTransform()->LocalScale();
}

void XpPanelUI::Start()
{
    m_Particle->SetObjectActive(false);
    _currentTier = m_UserLevelsData->GetCurrentTier(_xp->CurrencyInAccount());
    // Tiers count from 0 and levels from 1, so tier 0 reads "1".
    m_LevelText->SetText(std::to_string(_currentTier + 1));
    if (_currentTier == m_UserLevelsData->MaxLevel()) {
        ShowMax();
    } else {
        ComputeProgress();
        ShowProgress(_currentXp, _minXpNeeded);
    }
    // Subscribed last, so the first animation starts from the figures filled in above.
    _xp->Update.Subscribe(this, &XpPanelUI::AnimateProgress);
}

void XpPanelUI::OnDestroy()
{
    if (_xp)
        _xp->Update.UnsubscribeAll(this);
    _visualSequence.Kill();
    _upgradeZodeIconTween.Kill();
    // The punch started by Pop is kept in no field, so it can only be stopped through its target.
    Tween::KillOf(GetTransform());
    if (m_BlockLevel)
        Tween::KillOf(m_BlockLevel);
}

void XpPanelUI::ComputeProgress()
{
    m_UserLevelsData->CalculateNextLevelProgress(_xp->CurrencyInAccount(), _currentXp, _minXpNeeded);
}

void XpPanelUI::AnimateProgress()
{
    _visualSequence.Kill();
    _visualSequence = Sequence::Create(this);
    const int newTier = m_UserLevelsData->GetCurrentTier(_xp->CurrencyInAccount());
    // Going from tier 2 to tier 4 queues two full bars: tier 2 from the current amount, tier 3
    // from 0. If the cumulative amounts are 180 at tier 2 and 300 at tier 3, the second bar needs
    // 300 - 180 = 120.
    for (int tier = _currentTier; tier < newTier; ++tier) {
        const bool isShown = tier == _currentTier;
        const int64_t needed = isShown ? _minXpNeeded
                                       : m_UserLevelsData->GetDataAtTier(tier).m_CumulativeXpAmount -
                                             m_UserLevelsData->GetDataAtTier(tier - 1).m_CumulativeXpAmount;
        _visualSequence.Append(FillBar(isShown ? _currentXp : 0, needed, needed, 0.25f).SetEase(Ease::Linear))
            .AppendInterval(0.1f)
            .AppendCallback(this, &XpPanelUI::PlayLevelUpBeat);
    }
    if (newTier == m_UserLevelsData->MaxLevel()) {
        _visualSequence.AppendCallback(this, &XpPanelUI::ShowMax);
        return;
    }
    // Read before ComputeProgress overwrites _currentXp with the new amount. After a level-up the
    // bar starts empty.
    const int64_t from = newTier == _currentTier ? _currentXp : 0;
    ComputeProgress();
    _visualSequence.Append(FillBar(from, _currentXp, _minXpNeeded, 0.4f).SetEase(Ease::OutCubic));
}

Tween XpPanelUI::FillBar(int64_t from, int64_t to, int64_t needed, float seconds)
{
    // Tweens a fraction rather than the amount itself, since a float cannot hold every whole
    // number above 16,777,216.
    return Tween::Value(this, 0.0f, 1.0f, seconds, [this, from, to, needed](float t) {
        ShowProgress(from + static_cast<double>(to - from) * t, needed);
    });
}

void XpPanelUI::PlayLevelUpBeat()
{
    // One step per beat, so the number climbs through each level instead of jumping to the last.
    ++_currentTier;
    m_LevelText->SetText(std::to_string(_currentTier + 1));
    // Punches that overlap would add up and leave the block larger than it was.
    Tween::CompleteOf(m_BlockLevel);
    Tween::PunchScale(m_BlockLevel, 0.2f, 0.15f, 1);
    m_Particle->SetObjectActive(true);
    m_Particle->Play();
}

void XpPanelUI::ShowProgress(double value, int64_t needed)
{
    // 30 of 120 fills a quarter; a need of 0 shows a full bar instead of dividing by zero.
    m_FillImage->SetFillAmount(needed > 0 ? static_cast<float>(value / needed) : 1);
    m_ProgressText->SetText(Helper::GetRoundUpNumbersAsString(static_cast<int64_t>(value), 1) + "/" +
                            Helper::GetRoundUpNumbersAsString(needed, 1));
}

void XpPanelUI::ShowMax()
{
    m_FillImage->SetFillAmount(1);
    m_ProgressText->SetText(Localization::ToUpper(LocalizationManager::Instance->CommonFields.Max.Get()));
}

void XpPanelUI::UpdateZodeIcon(Ref<Sprite> sprite)
{
    // An earlier tween still running would go on writing the scale that is set next.
    _upgradeZodeIconTween.Kill();
    m_ZodeIconImage->GetTransform()->SetLocalScale(0.25f);
    m_ZodeIconImage->SetSprite(sprite);
    _upgradeZodeIconTween = Tween::Scale(m_ZodeIconImage->GetTransform(), 1, 0.25f).SetEase(Ease::OutBack);
}

void XpPanelUI::Pop()
{
    // A punch cut off midway leaves the panel off its size, so the resting scale is put back
    // before the next one.
    GetTransform()->SetLocalScale(_initialScale);
    Tween::KillOf(GetTransform());
    Tween::PunchScale(GetTransform(), _initialScale * m_PopScale, m_PopDuration, 1);
}

} // namespace Pelanor
