#include "game/ui/ads/AdButton.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/data/currencies/CurrencyManager.h"

namespace Pelanor {

REGISTER(AdButton, m_LocalButton, m_ADCategory, m_AdVisuals, m_LoadingVisual, m_AdSkipAndLoadingVisuals, m_NoAdVisual,
         m_SkipKeyVisuals, m_UpdateFrequency, m_IsShine, m_ShinyOnInteractable);

void AdButton::OnCreate()
{
    m_LocalButton->OnClick.Subscribe(this, &AdButton::OnButtonClick);
    CurrencyManager::Instance->SkipKeyCurrency->Update.Subscribe(this, [this] {
        if (!_disableRefresh)
            UpdateButtonVisual();
    });
    if (m_ShinyOnInteractable)
        m_ShinyOnInteractable->SetEnabled(m_IsShine);
}

void AdButton::Update()
{
    if (!_disableRefresh && (_remainingTime -= Time::UnscaledDelta()) <= 0)
        ForceUpdateButtonVisual();
}

void AdButton::OnButtonClick()
{
    if (IsAdButton()) {
        SetVisualState(AdManager::HasSkipKey() ? GetAvailableVisualState() : VisualState::Loading);
        LockButtonFor(m_UpdateFrequency);
    }
    OnClick.Raise();
}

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

void AdButton::LockButtonFor(float seconds)
{
    if (AdManager::HasSkipKey())
        return;
    ChangeInteractable(false);
    _remainingTime = seconds;
}

void AdButton::RvButtonShowed(RVAdID placement) const
{
    if (IsAdButton())
        AnalyticsController::SendRewardVideoAdEvent(EnumName(placement), EnumName(AdManager::AdStatus::Suggested));
}

AdButton::VisualState AdButton::GetAvailableVisualState() const
{
    if (!IsAdButton())
        return VisualState::NoAd;
    return AdManager::HasSkipKey() && !m_SkipKeyVisuals.empty() ? VisualState::SkipKey : VisualState::Ad;
}

void AdButton::SetVisualState(VisualState state)
{
    const std::pair<const Visuals&, bool> looks[] = {{m_AdVisuals, state == VisualState::Ad},
                                                     {m_LoadingVisual, state == VisualState::Loading},
                                                     {m_SkipKeyVisuals, state == VisualState::SkipKey},
                                                     {m_NoAdVisual, state == VisualState::NoAd},
                                                     {m_AdSkipAndLoadingVisuals, state != VisualState::NoAd}};
    // Off first, since an object may belong to several looks.
    for (const bool pass : {false, true})
        for (const auto& [objects, shown] : looks)
            for (const Ref<SceneObject>& object : objects)
                if (shown == pass)
                    object->SetActive(shown);
}

void AdButton::UpdateButtonVisual()
{
    SetVisualState(GetAvailableVisualState());
    ChangeInteractable(true);
}

} // namespace Pelanor
