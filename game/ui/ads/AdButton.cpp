/*
 * Keeps a button's look and pressability in step with whether it needs an ad, can use a skip key
 * or involves no ad. A countdown in unscaled time, a change in the skip key balance and a change
 * of category all lead to UpdateButtonVisual, which picks the look and makes the button pressable.
 * A press on an ad button without a key shows the loading look and locks it until the next
 * refresh. DisableRefresh holds off the countdown and balance updates until EnableRefresh or
 * ChangeCategory.
 */
#include "game/ui/ads/AdButton.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/ui/ShineOnInteractable.h"
#include "game/data/currencies/CurrencyManager.h"

namespace Pelanor {

REGISTER(AdButton, m_LocalButton, m_ADCategory, m_AdVisuals, m_LoadingVisual, m_AdSkipAndLoadingVisuals, m_NoAdVisual,
         m_SkipKeyVisuals, m_UpdateFrequency, m_IsShine, m_ShinyOnInteractable);

void AdButton::OnCreate()
{
    if (!m_LocalButton)
        m_LocalButton = GetComponent<Button>();
    m_LocalButton->OnClick.Subscribe(this, &AdButton::OnButtonClick);
    SubscribeToSkipKey();
    SetupShine();
}

Ref<Currency> AdButton::SkipKeyCurrency() { return CurrencyManager::Instance->SkipKeyCurrency; }

void AdButton::SubscribeToSkipKey() { SkipKeyCurrency()->Update.Subscribe(this, &AdButton::OnSkipKeyUpdate); }

// Copes with a missing manager or currency, which SkipKeyCurrency by itself does not.
void AdButton::UnsubscribeFromSkipKey()
{
    if (CurrencyManager::Instance && CurrencyManager::Instance->SkipKeyCurrency)
        SkipKeyCurrency()->Update.Unsubscribe(this, &AdButton::OnSkipKeyUpdate);
}

void AdButton::OnSkipKeyUpdate()
{
    // UpdateButtonVisual makes the button pressable, which would undo DisableRefresh.
    if (!_disableRefresh)
        UpdateButtonVisual();
}

void AdButton::SetupShine()
{
    if (!m_ShinyOnInteractable)
        m_ShinyOnInteractable = GetComponent<Dravenhold::ShineOnInteractable>();
    if (m_ShinyOnInteractable)
        m_ShinyOnInteractable->SetEnabled(m_IsShine);
}

void AdButton::Update()
{
    // The flag is tested first, so the countdown stands still while refreshing is disabled.
    if (!_disableRefresh && (_remainingTime -= Time::UnscaledDelta()) <= 0)
        ForceUpdateButtonVisual();
}

void AdButton::OnButtonClick()
{
    // The look and the lock are set before OnClick is raised, so a listener that changes the
    // button has the last word.
    if (IsAdButton()) {
        SetVisualState(HasSkipKey() ? GetAvailableVisualState() : VisualState::Loading);
        LockButtonFor(m_UpdateFrequency);
    }
    OnClick.Raise();
}

// Makes the button pressable and resumes refreshing even after DisableRefresh, but leaves the
// countdown where it was.
void AdButton::ChangeCategory(AdManager::AdCategory category)
{
    m_ADCategory = category;
    UpdateButtonVisual();
    _disableRefresh = false;
}

void AdButton::ChangeInteractable(bool interactable) { m_LocalButton->SetInteractable(interactable); }

void AdButton::EnableRefresh()
{
    _disableRefresh = false;
    ForceUpdateButtonVisual();
}

void AdButton::DisableRefresh()
{
    _disableRefresh = true;
    ChangeInteractable(false);
}

void AdButton::ForceUpdateButtonVisual()
{
    _remainingTime = m_UpdateFrequency;
    UpdateButtonVisual();
}

// Borrows the refresh countdown: when it runs out, ForceUpdateButtonVisual makes the button
// pressable again. A change in the skip key balance can do so sooner. Nothing is locked while a
// key is held.
void AdButton::LockButtonFor(float seconds)
{
    if (HasSkipKey())
        return;
    ChangeInteractable(false);
    _remainingTime = seconds;
}

void AdButton::RvButtonShowed(RVAdID placement) const
{
    if (IsAdButton())
        AnalyticsController::SendRewardVideoAdEvent(EnumName(placement), EnumName(AdManager::AdStatus::Suggested));
}

// A held key without skip key visuals to show still gives the ad look.
AdButton::VisualState AdButton::GetAvailableVisualState() const
{
    if (!IsAdButton())
        return VisualState::NoAd;
    return HasSkipKey() && HasSkipKeyVisuals() ? VisualState::SkipKey : VisualState::Ad;
}

void AdButton::SetVisualsActive(const Visuals& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(active);
}

void AdButton::SetVisualState(VisualState state)
{
    // All off first, since an object may belong to several looks.
    for (const Visuals* objects :
         {&m_AdVisuals, &m_LoadingVisual, &m_AdSkipAndLoadingVisuals, &m_NoAdVisual, &m_SkipKeyVisuals})
        SetVisualsActive(*objects, false);
    switch (state) {
    case VisualState::NoAd: SetVisualsActive(m_NoAdVisual, true); break;
    case VisualState::Ad:
        SetVisualsActive(m_AdVisuals, true);
        SetVisualsActive(m_AdSkipAndLoadingVisuals, true);
        break;
    case VisualState::Loading:
        SetVisualsActive(m_LoadingVisual, true);
        SetVisualsActive(m_AdSkipAndLoadingVisuals, true);
        break;
    case VisualState::SkipKey:
        SetVisualsActive(m_SkipKeyVisuals, true);
        SetVisualsActive(m_AdSkipAndLoadingVisuals, true);
        break;
    }
}

void AdButton::UpdateButtonVisual()
{
    SetVisualState(GetAvailableVisualState());
    ChangeInteractable(true);
}

} // namespace Pelanor
