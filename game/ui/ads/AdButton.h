#pragma once

#include "game/shops/ads/AdManager.h"

namespace Engine {
class Button;
}

namespace Dravenhold {
class ShineOnInteractable;
}

namespace Pelanor {

class Currency;

/// A button that shows what pressing it costs: an ad, a skip ticket or nothing. Its owner asks for the ad.
class AdButton : public Component {
    ENGINE_TYPE(AdButton, Component)

public:
    bool IsAdButton() const { return m_ADCategory != AdManager::AdCategory::None; }
    void ChangeCategory(AdManager::AdCategory category);
    /// Lasts only until the next refresh.
    void ChangeInteractable(bool interactable);
    void EnableRefresh();
    /// Also makes it unclickable.
    void DisableRefresh();
    void ForceUpdateButtonVisual();
    /// Does nothing for a player with a skip ticket.
    void LockButtonFor(float seconds);
    /// Reports that the offer has been seen.
    void RvButtonShowed(RVAdID placement) const;

    Event<> OnClick;

private:
    enum class VisualState { NoAd, Ad, Loading, SkipKey };
    using Visuals = std::vector<Ref<SceneObject>>;

    void OnCreate() override;
    void OnDestroy() override { UnsubscribeFromSkipKey(); }
    void Update() override;
    void OnButtonClick();
    VisualState GetAvailableVisualState() const;
    void SetVisualState(VisualState state);
    static void SetVisualsActive(const Visuals& objects, bool active);
    void UpdateButtonVisual();
    void SubscribeToSkipKey();
    void UnsubscribeFromSkipKey();
    void OnSkipKeyUpdate();
    void SetupShine();

    static Ref<Currency> SkipKeyCurrency();
    static bool HasSkipKey() { return AdManager::HasSkipKey(); }
    bool HasSkipKeyVisuals() const { return !m_SkipKeyVisuals.empty(); }

    OptionalRef<Button> m_LocalButton;
    AdManager::AdCategory m_ADCategory = AdManager::AdCategory::None;
    Visuals m_AdVisuals, m_LoadingVisual, m_AdSkipAndLoadingVisuals, m_NoAdVisual, m_SkipKeyVisuals;
    float m_UpdateFrequency = 3;
    bool m_IsShine = false;
    OptionalRef<Dravenhold::ShineOnInteractable> m_ShinyOnInteractable;

    float _remainingTime = 0;
    bool _disableRefresh = false;
};

} // namespace Pelanor
