#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Dravenhold {
class UIElement;
}

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pelanor {

class NewFeatureUnlock;
class PopupButtonLoader;
namespace LiveOps::RollingReward::UI {
class RollingSnakeUIManager;
}
using LiveOps::RollingReward::UI::RollingSnakeUIManager;

namespace LiveOps::RollingReward::UI {

/// The rolling offer's sidebar button: it shows the cycle's time left and opens the popup, once the offer is unlocked
/// and while it has something to claim.
class RollingRewardButtonController : public Component {
    ENGINE_TYPE(RollingRewardButtonController, Component)

public:
    Ref<RollingSnakeUIManager> RollingSnakeUI() const { return m_RollingSnakeUI; }

    bool CanShowButton() const;
    bool CanShow() const { return CanShowButton(); }
    bool IsUnlocked() const;
    bool GetIsUnlockedByLevel() const;
    bool CanUnlockByLevel() const { return GetIsUnlockedByLevel(); }
    bool CanOpenOfferUI() const;
    void RefreshVisibility();
    virtual void ShowButton();
    void ShowSidebarButton();
    void HideButton();
    virtual void TryToUnlock(Action onComplete);
    void ShowUI();
    bool EnsurePopup();
    void RegisterUI(Ref<RollingSnakeUIManager> popup) { m_RollingSnakeUI = popup; }
    void SetTimerVisible(bool visible);
    bool IsButtonVisible() const { return _isButtonVisible; }
    bool CanPopIn() const { return _isButtonVisible; }
    Ref<Engine::Transform> Transform() const { return GetTransform(); }
    virtual void ShowInstantButton() { RefreshVisibility(); }
    void OnTimerReset() { RefreshVisibility(); }
    void OnShouldHide();

protected:
    void OnCreate() override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual bool PlaysClickSound() const { return true; }
    Ref<Button> ElementButton() const;

    Ref<Dravenhold::UIElement> m_OpenButtonElement;
    OptionalRef<RollingSnakeUIManager> m_RollingSnakeUI;
    Ref<SaveSystemBoolKey> m_RollingOfferUnlockKey;
    OptionalRef<NewFeatureUnlock> m_BlessingButtonFeatureUnlock;
    Ref<SceneObject> m_TimerPanel;
    Ref<Text> m_RemainingTimeText;

    bool _isButtonVisible = false;
    TimeSpan _tempTimeSpan;
    Ref<PopupButtonLoader> _popupLoader;
};

} // namespace LiveOps::RollingReward::UI

using LiveOps::RollingReward::UI::RollingRewardButtonController;

namespace LiveOps::RollingReward::UI {

/// A simpler form of the same button, for a popup that is placed by hand rather than created by a loader.
class RollingRewardButtonUI : public RollingRewardButtonController {
    ENGINE_TYPE(RollingRewardButtonUI, RollingRewardButtonController)

public:
    void ShowButton() override;
    void TryToUnlock(Action onComplete) override;
    void ShowInstantButton() override;

private:
    void OnCreate() override;

protected:
    bool PlaysClickSound() const override { return false; }
};

} // namespace LiveOps::RollingReward::UI

using LiveOps::RollingReward::UI::RollingRewardButtonUI;

} // namespace Pelanor
