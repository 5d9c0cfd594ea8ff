#pragma once

#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

class ButtonToOpenUiScreen;
class HandUIIndicator;

/// A button of the bottom bar, which wears a padlock until its feature is unlocked.
class BottomBarStateController : public NewFeatureUnlock {
    ENGINE_TYPE(BottomBarStateController, NewFeatureUnlock)

public:
    Ref<Pelanor::ButtonToOpenUiScreen> ButtonToOpenUiScreen() const { return m_ButtonToOpenUiScreen; }
    Ref<Image> Icon() const { return m_IconImage; }
    Ref<Engine::Button> Button() const { return m_Button; }
    /// In capitals.
    std::string FeatureName() const;
    Ref<HandUIIndicator> GetHandIndicator() const { return m_HandUIIndicator; }

    /// With false it keeps its place, but shows nothing and takes no taps.
    void SetSneakyState(bool value);
    void UpdateVisualAndInteraction() override;

private:
    void OnCreate() override;
    void OnEnable() override { Enabled.Raise(); }

    Ref<Pelanor::ButtonToOpenUiScreen> m_ButtonToOpenUiScreen;
    OptionalRef<HandUIIndicator> m_HandUIIndicator;
    Ref<RectTransform> m_RectTransform;
    Ref<SceneObject> m_Notification;
    Ref<SceneObject> m_LockOverlay;

    OptionalRef<Image> _buttonFrame;

public:
    Event<> Enabled;
};

} // namespace Pelanor
