/*
 * Draws one stat's upgrade row and keeps it in step with the balance. `UpdateVisual` is the
 * centre: setup, enabling, currency changes and successful upgrades all lead to it, and it fills
 * in the level, values, recommendation and lock in turn. A press travels from the price button's
 * event to the derived row's `OnUpgradeButtonClick`, which reports back through
 * `UpgradeButtonClickSucceeded`. The price and the ad button take turns, so code that shows either
 * has to consider the other as well as the lock.
 */
#include "game/progression/upgrades/UpgradeStatItem.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/StatUpgradeButton.h"
#include "game/ui/effects/UIGradientAnimation.h"

namespace Pelanor {

REGISTER(UpgradeStatItem, m_UpgradeButton, m_ButtonParent, m_Label, m_Icon, m_UpdateInfo, m_ValueLabel, m_ValueFromText,
         m_ValueAfterText, m_UpgradeValueArrow, m_RVAdButton, m_RVButtonClickDelay, m_LockedByOverlay,
         m_LockedByStatIcon, m_LockedByStatName, m_LockedByStatLevel, LocalizedPlayerXp, LocalizeLvl,
         m_AllowsRecommendation, m_RecommendedHolder, m_RecommendedUIAnimation, m_HorizontalLayout, m_Background,
         m_HideBackgroundOnLock, m_AllowOverrideMaxTierBool, m_UpgradeSfx);

void UpgradeStatItem::Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency)
{
    _stat = stat;
    _currency = currency;
    // The button needs its stat and currency before the `UpdateVisual` below, which redraws it
    // too.
    m_UpgradeButton->Initialize(stat, currency);
    m_Icon->SetSprite(stat->Icon);
    m_Label->SetText(stat->LocalizedLabel);
    UpdateVisual();
}

void UpgradeStatItem::OnEnable()
{
    m_UpgradeButton->OnUpgradeButtonClickEvent.Subscribe(this, &UpgradeStatItem::OnUpgradeButtonClick);
    CurrencyManager::Instance->OnCurrencyUpdateEvent.Subscribe(this, &UpgradeStatItem::UpdateVisual);
    // Balance changes are heard only while the row is enabled, so it catches up here. Before
    // Initialize there is no stat and this does nothing.
    UpdateVisual();
}

void UpgradeStatItem::OnDisable()
{
    m_UpgradeButton->OnUpgradeButtonClickEvent.Unsubscribe(this, &UpgradeStatItem::OnUpgradeButtonClick);
    CurrencyManager::Instance->OnCurrencyUpdateEvent.Unsubscribe(this, &UpgradeStatItem::UpdateVisual);
    // Stops the pending delay and puts the price back, so the row does not reopen with an old ad
    // offer.
    HideRVButton();
}

void UpgradeStatItem::OnDestroy()
{
    m_UpgradeButton->OnUpgradeButtonClickEvent.Unsubscribe(this, &UpgradeStatItem::OnUpgradeButtonClick);
}

Ref<Button> UpgradeStatItem::GetButton() const { return m_UpgradeButton->Button(); }

const UpgradeStatTierData& UpgradeStatItem::NextTier() const { return _stat->GetTier(_stat->CurrentTier + 1); }

bool UpgradeStatItem::IsStatLocked() const { return _stat->IsLockedByAnotherStat() || _stat->IsLockedByPlayerLevel(); }

std::string UpgradeStatItem::LevelText() const
{
    // Tiers count from 0 and the text from 1: tier 2 of 10 shows "3/10".
    return fmt::format("{}/{}", _stat->CurrentTier + 1, _stat->TierCount);
}

void UpgradeStatItem::UpdateVisual()
{
    if (!_stat)
        return;
    m_ValueLabel->SetText(LevelText());
    // An upgrade paid for with an ad changes no balance, so the button would not hear of it.
    m_UpgradeButton->UpdateVisual();

    const float current = _stat->CurrentRawValue();
    const float next = NextTier().Value;
    if (_stat->FormatAsPercentage) {
        // The two sides differ here: the left is the raw current value, the right is the next
        // tier's gain over the first tier. This branch also leaves before the recommendation and
        // the layout rebuild.
        ShowValues(Localization::Number(current, _stat->ValueStringFormat), FormatGainSinceFirstTier(next));
        // Locks apply to these rows too: skipped, a market stat that its tier has not opened yet showed as maxed.
        ProcessStatLocked();
        return;
    }

    ShowValues(FormatStatValue(current * _stat->VisualMultiplier), FormatStatValue(next * _stat->VisualMultiplier));
    UpdateRecommendation();
    ProcessStatLocked();
    // Comes last, because the new texts and the objects switched on or off above change the widths
    // to lay out.
    Layout::RebuildNow(RectOf(m_HorizontalLayout));
}

std::string UpgradeStatItem::FormatStatValue(float value) const
{
    // The caller has already applied the multiplier, so rounding happens on the shown scale: 0.126
    // with a multiplier of 100 arrives as 12.6 and becomes 13.
    if (_stat->m_ValueType == UpgradableStatSo::ValueType::Integer)
        return Helper::GetRoundUpNumbersAsString(Numbers::RoundToInt(value));
    return Localization::Number(value, _stat->ValueStringFormat);
}

std::string UpgradeStatItem::FormatGainSinceFirstTier(float value) const
{
    // The gain is measured from tier 0, not from the current tier: a first value of 2 and a next
    // value of 3 give 50 with a multiplier of 1.
    const float first = _stat->GetTier(0).Value;
    // A first tier of 0 has no gain to show in per cent.
    const float percent = first == 0 ? 0 : (value - first) / first * 100 * _stat->VisualMultiplier;
    return "<color=green>" + Localization::Number(percent, _stat->ValueStringFormat) + "</color>";
}

bool UpgradeStatItem::IsMaxed() const { return m_AllowOverrideMaxTierBool ? _isMax : _stat->IsMax(); }

void UpgradeStatItem::ShowValues(std::string current, std::string next)
{
    const bool maxed = IsMaxed();
    m_ValueAfterText->SetObjectActive(!maxed);
    m_UpgradeValueArrow->SetObjectActive(!maxed);
    m_ValueFromText->SetText(std::move(current));
    // On a maxed row the label is hidden, so its old text may stay.
    if (!maxed)
        m_ValueAfterText->SetText(std::move(next));
    m_UpdateInfo->SetText(_stat->LocalizedUpdateInfo);
}

void UpgradeStatItem::UpdateRecommendation()
{
    if (!m_AllowsRecommendation || !m_RecommendedHolder)
        return;
    // A locked stat is not recommended, even if its tier qualifies. The holder shows without
    // regard to the balance; only the animation also needs the price to be covered.
    const bool recommended = !IsStatLocked() && _stat->NeedToShowRecommendedTier();
    m_RecommendedHolder->SetActive(recommended);
    if (m_RecommendedUIAnimation)
        m_RecommendedUIAnimation->SetAsActive(recommended && NextTier().HasEnoughCurrency());
}

void UpgradeStatItem::ProcessStatLocked()
{
    SetLockedLook(IsStatLocked());
    // The overlay names one reason. When both locks hold, the other stat wins and the player level
    // appears once that lock is gone.
    if (_stat->IsLockedByAnotherStat()) {
        const auto [other, level] = _stat->GetLockedByStat();
        ShowLock(other->Icon, other->LocalizedLabel, level);
    } else if (_stat->IsLockedByPlayerLevel()) {
        const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
        // Without an XP currency the icon is null, and `ShowLock` then leaves the present sprite
        // in place.
        ShowLock(xp ? xp->Icon : nullptr, LocalizedPlayerXp, _stat->GetUnlockPlayerLevel());
    }
}

void UpgradeStatItem::SetLockedLook(bool locked)
{
    if (!locked && m_HideBackgroundOnLock)
        m_Background->SetActive(true);
    // The ad check keeps a refresh from bringing the price back beside an ad button that is up.
    m_ButtonParent->SetActive(!locked && !IsRVButtonShown());
    m_LockedByOverlay->SetActive(locked);
    if (locked && m_HideBackgroundOnLock)
        m_Background->SetActive(false);
}

void UpgradeStatItem::ShowLock(Ref<Sprite> icon, const LocalizedString& name, int level)
{
    if (icon && m_LockedByStatIcon)
        m_LockedByStatIcon->SetSprite(icon);
    m_LockedByStatName->SetText(name);
    m_LockedByStatLevel->SetText(fmt::format("{} {}", LocalizeLvl.Get(), level));
}

void UpgradeStatItem::UpgradeButtonClickSucceeded()
{
    AudioManager::Play(m_UpgradeSfx, 1);
    // The row is redrawn before the event goes out, so listeners find it already showing the new
    // tier.
    UpdateVisual();
    OnUpgradeButtonSucceeded.Raise();
}

void UpgradeStatItem::BuildUpgradeEffect(Sequence& effect, OptionalRef<ShineEffect> shine,
                                         OptionalRef<CanvasGroup> glow)
{
    // A filled sequence is kept, which makes repeated calls harmless to the one already built.
    if (!shine || !glow || effect)
        return;
    constexpr float seconds = 0.35f;
    // Both tweens run side by side for 0.35 seconds: the shine goes from 0.1 to 1 while the glow
    // fades out. `Keep` holds the sequence after it ends so that it can be restarted, and `Paused`
    // stops it from playing when built.
    effect = Sequence::Create(this)
                 .Append(Tween::Value(this, 0.1f, 1, seconds, [shine](float factor) { shine->SetFactor(factor); }))
                 .Join(Tween::Fade(glow, 0, seconds))
                 .Keep()
                 .Paused();
}

void UpgradeStatItem::PlayUpgradeEffect(Sequence& effect, OptionalRef<ShineEffect> shine, OptionalRef<CanvasGroup> glow)
{
    // A filled sequence also proves that shine and glow exist, since it is built only with both;
    // the lines below rely on that.
    if (!effect)
        return;
    shine->SetFactor(0);
    // The last run left the glow at 0, so it has to be raised again for the fade to be seen.
    glow->SetAlpha(1);
    if (effect.IsPlaying())
        effect.Pause();
    effect.Restart();
}

// Asks for the object's own flag, so the answer stays true when a parent is switched off, as
// `OnDisable` needs.
bool UpgradeStatItem::IsRVButtonShown() const { return m_RVAdButton && m_RVAdButton->GetSceneObject()->IsActiveSelf(); }

void UpgradeStatItem::ShowRVButtonOnInsufficientCurrency()
{
    // Under a lock the ad would buy nothing.
    if (!m_RVAdButton || !_stat->ShouldShowRewardedAdButton() || _stat->IsMax() || IsStatLocked())
        return;
    m_ButtonParent->SetActive(false);
    m_RVAdButton->SetObjectActive(true);
    m_RVAdButton->EnableRefresh();
    m_RVAdButton->ChangeInteractable(false);
    // An older timer would enable the button too early: with a delay of 2 seconds and offers at 0
    // and 1.5, it would fire at 2 instead of 3.5.
    _enableRVButton.Stop();
    _enableRVButton = CallAfter(m_RVButtonClickDelay, &UpgradeStatItem::EnableRVButton);
}

void UpgradeStatItem::EnableRVButton() { m_RVAdButton->ChangeInteractable(true); }

void UpgradeStatItem::HideRVButton()
{
    // Comes before the early return, so no timer outlives the call even if the ad button is
    // already hidden.
    _enableRVButton.Stop();
    // Only an ad button that was up gives the price back its place: showing it otherwise would lift a level lock.
    if (!IsRVButtonShown())
        return;
    m_RVAdButton->SetObjectActive(false);
    m_ButtonParent->SetActive(!_stat || !_stat->IsLockedByAnotherStat());
}

} // namespace Pelanor
