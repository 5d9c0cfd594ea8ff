/*
 * Gives the player's damage feedback: an overlay flash after a hit, a looping low-health warning
 * and a pulsing heal tooltip. Start finds the health component and builds the two endless loops,
 * Update switches their objects on and off, and OnDamage replaces any running flash with a new
 * one. The overlay's starting scale is read in OnCreate, before a hit can change it.
 */
#include "game/characters/displays/PlayerDamageUI.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/health/HealthComponent.h"

namespace Pelanor {

namespace {

// With the default fade-out of 2 seconds, a flash lasts 0.05 + 0.5 + 2 = 2.55 seconds.
constexpr float FlashInSeconds = 0.05f;
constexpr float FlashHoldSeconds = 0.5f;

} // namespace

REGISTER(PlayerDamageUI, m_HealTooltipTextParent, m_ScaleUpAmount, m_BreathingDuration, m_CanvasGroup, m_OverlayImage,
         m_OutDuration, m_PixelMultiplierEnd, m_LowHealthWarningImage, m_LowHealthWarningDuration,
         m_HealthPercentageToShowDamageBlink, m_HealthPercentageToShowDamage);

void PlayerDamageUI::OnCreate() { _startingPixelMultiplier = m_OverlayImage->SpriteScale(); }

void PlayerDamageUI::Start()
{
    _playerHealth = GetComponentInParent<HealthComponent>();
    _playerHealth->DamageEvent.Subscribe(this, &PlayerDamageUI::OnDamage);

    Sequence::Create(this)
        .Append(Tween::Fade(m_LowHealthWarningImage, 1, m_LowHealthWarningDuration).SetEase(Ease::OutSine))
        .Append(Tween::Fade(m_LowHealthWarningImage, 0, m_LowHealthWarningDuration * 0.85f).SetEase(Ease::InSine))
        .SetLoops(Forever);
    // Built paused; OnDamage sets it going from the beginning.
    _healTooltipSequence =
        Sequence::Create(this)
            .Append(Tween::Scale(m_HealTooltipTextParent, m_ScaleUpAmount, m_BreathingDuration).SetEase(Ease::OutSine))
            .Append(Tween::Scale(m_HealTooltipTextParent, 1, m_BreathingDuration * 0.8f).SetEase(Ease::InSine))
            .SetLoops(Forever)
            .Paused();
    m_HealTooltipTextParent->SetObjectActive(false);
}

void PlayerDamageUI::Update()
{
    // Health exactly at this threshold gives no warning, whereas OnDamage does flash at exactly
    // its own.
    const bool isLow = _playerHealth->HealthPercentage() < m_HealthPercentageToShowDamageBlink;
    m_LowHealthWarningImage->SetObjectActive(isLow);
    m_HealTooltipTextParent->SetObjectActive(isLow && !LevelManager::Instance->IsInDungeon());
}

void PlayerDamageUI::OnDamage()
{
    const float fraction = _playerHealth->HealthPercentage();
    if (fraction > m_HealthPercentageToShowDamage)
        return;

    _healTooltipSequence.Restart();
    // The scale runs linearly from its starting value at full health to the end value at zero.
    // From 1 to 3, a quarter of health left gives 1 + 2 * 0.75 = 2.5.
    m_OverlayImage->SetSpriteScale(_startingPixelMultiplier +
                                   (m_PixelMultiplierEnd - _startingPixelMultiplier) * Math::Clamp01(1 - fraction));
    // Two flashes at once would both be driving the same canvas group's alpha.
    _tween.Kill();
    _tween = Sequence::Create(this)
                 .Append(Tween::Fade(m_CanvasGroup, 1, FlashInSeconds))
                 .AppendInterval(FlashHoldSeconds)
                 .Append(Tween::Fade(m_CanvasGroup, 0, m_OutDuration));
}

} // namespace Pelanor
