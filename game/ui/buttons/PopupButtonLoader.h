#pragma once

#include "game/boot/popups/IStartingPopup.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Kestra {
namespace UI {
class UIPanel;
}
using UI::UIPanel;
} // namespace Kestra

namespace Pelanor {

/// Owns a feature's screen: creates it from a prefab, registers it, opens it from a HUD button, and stands in for it
/// among the starting popups.
class PopupButtonLoader : public Component, public IPopupButtonContext, public IStartingPopup {
    ENGINE_TYPE(PopupButtonLoader, Component)

public:
    /// Makes sure that the screen of that class exists, even if its button has never been active.
    template<class T>
    static bool EnsurePopup()
    {
        for (const Ref<PopupButtonLoader>& loader : FindComponents<PopupButtonLoader>(Inactive::Include)) {
            const Ref<SceneObject> prefab = loader->PopupTemplate();
            if (prefab && prefab->GetComponent<T>())
                return loader->EnsurePopup();
        }
        return false;
    }
    bool EnsurePopup();
    void OpenPopup();

    Ref<UIPanel> PopupInstance() const { return _popupInstance; }
    Ref<SceneObject> PopupTemplate() const { return m_PopupTemplate.Get(); }

    Ref<Button> OpenButton() const override;
    Ref<SceneObject> ButtonObject() const override
    {
        return m_ButtonObject ? Ref<SceneObject>(m_ButtonObject) : GetSceneObject();
    }
    Ref<NewFeatureUnlock> FeatureUnlock() const override { return m_FeatureUnlock; }

    bool IsAvailableNow() override;
    void ShowPopup() override;
    void ShowButton() override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    bool CreatePopup();
    void RegisterPopup();
    Ref<IStartingPopup> StartingSide() const;
    void ForwardPopupClosed() { OnPopupClosed.Raise(); }

    OptionalRef<Button> m_OpenButton;
    OptionalRef<SceneObject> m_ButtonObject;
    OptionalRef<NewFeatureUnlock> m_FeatureUnlock;
    OptionalPrefab<> m_PopupTemplate;
    OptionalRef<Transform> m_PopupParent;
    bool m_HandleButtonClick = true;
    bool m_HideButtonOnAwake = true;
    bool m_RegisterWithStartingPopupManager = true;

    Ref<UIPanel> _popupInstance;
    Ref<IButtonInitializedPopup> _initializedPopup;
    bool _isRegistered = false;
};

} // namespace Pelanor
