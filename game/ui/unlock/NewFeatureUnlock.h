#pragma once

#include "engine/text/LocalizedString.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/ui/unlock/IButtonStateAnimate.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Kestra {
class UIWidget;
}

namespace Dravenhold {
class UIElement;
}

namespace Pelanor {

/// Keeps a feature's button inert until a saved flag says that the feature is unlocked.
class NewFeatureUnlock : public Component, public IButtonStateAnimate {
    ENGINE_TYPE(NewFeatureUnlock, Component)

public:
    Ref<Sprite> GetIcon() const override;
    std::string GetFeatureName() const override;
    Vec3 GetUnlockAnimationTargetPosition() override;
    Ref<RectTransform> GetUnlockTargetRectTransform() const override;
    void SetUnLockState(bool unlocked) override;
    bool HasSidebuttonLayout() const override { return m_HasSidebarLayout; }
    Ref<SidebarButtonLayoutRebuilder> GetSideButtonLayout() const override { return m_SidebarButtonLayoutRebuilder; }
    virtual Vec3 GetPosition() const { return GetTransform()->Position(); }
    virtual void UpdateVisualAndInteraction();

    void Initialize();
    bool IsUnlocked() const;
    /// Queues the animation; the flag is saved when the icon lands.
    void UnlockButton(Action onCompleteAnimation = {});
    void UnsubscribeFromButtonValueChanged();
    void SetButtonInteraction(bool value);
    void Show();
    void Hide();

protected:
    // Protected so that the bottom bar's controller can drive the icon and the button itself.
    LocalizedString m_FeatureName;
    bool m_UseIcon = true;
    Ref<Image> m_IconImage;
    OptionalRef<SceneObject> m_IconObj;
    Ref<Button> m_Button;
    UnlockIconsType m_UnlockIconType = UnlockIconsType::bottomBar;
    Ref<SaveSystemBoolKey> m_ButtonUnlockKey;
    bool m_UseUIWidget = true;
    OptionalRef<UIWidget> m_WidgetUI;
    OptionalRef<Dravenhold::UIElement> m_UIElement;
    bool m_HasSidebarLayout = false;
    OptionalRef<SidebarButtonLayoutRebuilder> m_SidebarButtonLayoutRebuilder;

    bool _isInitialized = false;

private:
    void Start() override { Initialize(); }
    void OnDestroy() override { UnsubscribeFromButtonValueChanged(); }

    Ref<SceneObject> VisibilityRoot() const;
    Vec3 SettledPositionOf(Ref<RectTransform> target) const;
};

} // namespace Pelanor
