/*
 * Drives a floating health bar with two fills: the front one eases toward current health, and the
 * back one trails behind after a hit. Damage shows the bar, and a refill schedules a delayed hide,
 * which a later hit cancels if it leaves health below the maximum. A pending hide or a running
 * trail is stopped before another starts. Suppression outranks both damage and the setting that
 * shows a full bar.
 */
#include "game/characters/displays/HealthBarUIEntity.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/utilities/BillboardFacing.h"
#include "game/characters/Entity.h"
#include "game/enemies/culling/CullChecker.h"

namespace Pelanor {

namespace {

// The trail waits 0.15 seconds and then moves for 0.35, so it settles half a second after the last
// hit.
constexpr float TrailDelay = 0.15f;
constexpr float TrailSeconds = 0.35f;

} // namespace

REGISTER(HealthBarUIEntity, m_HealthComponent, m_HealthFillRect, m_HealthFillRectBack, HealthGradient,
         m_ShowEvenIfHealthIsFull);

void HealthBarUIEntity::OnCreate()
{
    _healthBarCanvas = GetComponent<Canvas>();
    _billboardFacing = GetComponent<BillboardFacing>();
    _enemyEntity = GetComponentInParent<Entity>();
    // An assigned component wins over the character's own, which is why the parent entity has to
    // be found first.
    if (!m_HealthComponent)
        m_HealthComponent = _enemyEntity->Health();
}

void HealthBarUIEntity::OnEnable()
{
    // A trail still running would overwrite the full back fill set below.
    StopHealthFillBackTween();
    SetFill(1);
    HealthBarFillEffect(1);
}

void HealthBarUIEntity::Start()
{
    _cullChecker = GetComponentInParent<CullChecker>();
    _hasCullChecker = static_cast<bool>(_cullChecker);
    SetShown(false);
    _enemyEntity->DeathEvent.Subscribe(this, &Self::HideHealthBarImmediate);
    m_HealthComponent->DamageEvent.Subscribe(this, &Self::OnDamage);
    m_HealthComponent->HealthRefillEvent.Subscribe(this, &Self::OnRefill);
}

void HealthBarUIEntity::Update()
{
    // While culled or hidden the front fill stands still, and it eases on from its old value
    // afterwards. A character without a CullChecker skips the first test.
    if ((_hasCullChecker && !_cullChecker->IsVisible) || !_healthBarCanvas->IsEnabled())
        return;

    SetFill(Math::Lerp(m_HealthFillRect->FillAmount(), m_HealthComponent->HealthPercentage(), Time::Delta() * 15));
}

void HealthBarUIEntity::OnDamage()
{
    if (_isVisibilitySuppressed)
        return;
    SetShown(true);
    // A hit just after a refill must not be hidden by that refill's timer.
    if (m_HealthComponent->Health < m_HealthComponent->MaxHealth)
        CancelHide();
    StopHealthFillBackTween();
    // Starts from where the back fill stands now, so a second hit during a trail causes no jump.
    _healthFillBackTween = Tween::Value(this, m_HealthFillRectBack->FillAmount(), m_HealthComponent->HealthPercentage(),
                                        TrailSeconds, [this](float fill) { HealthBarFillEffect(fill); })
                               .SetEase(Ease::Linear)
                               .SetDelay(TrailDelay);
}

void HealthBarUIEntity::OnRefill()
{
    StopHealthFillBackTween();
    SetFill(m_HealthComponent->HealthPercentage());
    HealthBarFillEffect(m_HealthComponent->HealthPercentage());
    ScheduleHide(1);
}

void HealthBarUIEntity::ShowEvenIfHealthFull(bool show)
{
    const float fraction = m_HealthComponent->HealthPercentage();
    m_ShowEvenIfHealthIsFull = show;
    SetFill(fraction);
    if (_isVisibilitySuppressed) {
        HideHealthBarImmediate();
    } else if (show) {
        CancelHide();
        // At zero health the canvas is left as it is, so an empty bar is not brought up.
        if (fraction > 0)
            _healthBarCanvas->SetEnabled(true);
        _billboardFacing->SetEnabled(true);
    } else if (fraction >= 1) {
        // Once the setting is off, only a full bar is timed to go; one below full keeps its
        // present state.
        ScheduleHide(0.25f);
    }
}

void HealthBarUIEntity::SetVisibilitySuppressed(bool suppressed)
{
    _isVisibilitySuppressed = suppressed;
    if (suppressed)
        HideHealthBarImmediate();
    else if (m_ShowEvenIfHealthIsFull && m_HealthComponent->HealthPercentage() > 0)
        SetShown(true);
}

void HealthBarUIEntity::HideHealthBar()
{
    // Tested when the timer fires rather than when it is set, so the setting's latest value
    // decides.
    if (!m_ShowEvenIfHealthIsFull)
        SetShown(false);
}

void HealthBarUIEntity::ScheduleHide(float seconds)
{
    CancelHide();
    _pendingHide = CallAfter(seconds, &Self::HideHealthBar);
}

void HealthBarUIEntity::HideHealthBarImmediate()
{
    // Without this an old timer could later hide a bar that a new hit has shown.
    CancelHide();
    SetShown(false);
}

void HealthBarUIEntity::HealthBarFillEffect(float fill) { m_HealthFillRectBack->SetFillAmount(fill); }

void HealthBarUIEntity::SetFill(float fill)
{
    m_HealthFillRect->SetFillAmount(fill);
    // The colour follows actual health, not the eased fill, so it can change at once while the bar
    // is still sliding.
    m_HealthFillRect->SetColor(HealthGradient.Evaluate(m_HealthComponent->HealthPercentage()));
}

void HealthBarUIEntity::SetShown(bool shown)
{
    _healthBarCanvas->SetEnabled(shown);
    _billboardFacing->SetEnabled(shown);
}

} // namespace Pelanor
