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
    void Initialize();
    bool IsUnlocked() const;
    /// Queues the animation; the flag is saved when the icon lands.
    void UnlockButton(Action onCompleteAnimation = {});
    void UnsubscribeFromButtonValueChanged();
    virtual void UpdateVisualAndInteraction();

    void Show();
    void Hide();
    void SetButtonInteraction(bool value);
    virtual Vec3 GetPosition() const { return GetTransform()->Position(); }

    Ref<Sprite> GetIcon() const override;
    std::string GetFeatureName() const override;
    Vec3 GetUnlockAnimationTargetPosition() override;
    Ref<RectTransform> GetUnlockTargetRectTransform() const override;
    void SetUnLockState(bool unlocked) override;
    bool HasSidebuttonLayout() const override { return m_HasSidebarLayout; }
    Ref<SidebarButtonLayoutRebuilder> GetSideButtonLayout() const override { return m_SidebarButtonLayoutRebuilder; }

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override { UnsubscribeFromButtonValueChanged(); }

    Ref<Image> m_IconImage;
    Ref<Button> m_Button;

private:
    Ref<SceneObject> VisibilityRoot() const;
    Vec3 SettledPositionOf(Ref<RectTransform> target) const;

    LocalizedString m_FeatureName;
    bool m_UseIcon = true;
    OptionalRef<SceneObject> m_IconObj;
    UnlockIconsType m_UnlockIconType = UnlockIconsType::bottomBar;
    Ref<SaveSystemBoolKey> m_ButtonUnlockKey;
    bool m_UseUIWidget = true;
    OptionalRef<UIWidget> m_WidgetUI;
    OptionalRef<Dravenhold::UIElement> m_UIElement;
    bool m_HasSidebarLayout = false;
    OptionalRef<SidebarButtonLayoutRebuilder> m_SidebarButtonLayoutRebuilder;

    bool _isInitialized = false;
};

} // namespace Pelanor
