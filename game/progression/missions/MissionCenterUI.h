#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class Button;
}

namespace Pelanor {

struct IPopupButtonContext;
class MissionCenterTutorial;
class MissionCenterUIFx;
class SimpleRewardPreviewUI;
class SimpleTabHandler;

/// The mission centre's popup: attendance, the daily season and the weekly one.
class MissionCenterUI : public UIPanel, public IStartingPopup, public IButtonInitializedPopup {
    ENGINE_TYPE(MissionCenterUI, UIPanel)

public:
    static inline Ref<MissionCenterUI> Instance;

    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override;
    bool IsAvailableNow() override;
    void ShowPopup() override { PlayShow(); }
    void ShowButton() override;
    Ref<MissionCenterTutorial> Tutorial() const { return m_Tutorial; }

private:
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void UpdateBadges();

    Ref<Button> m_CloseButton;
    Ref<SimpleTabHandler> m_TabHandler;
    Ref<SimpleRewardPreviewUI> RewardPreviewUI;
    Ref<MissionCenterTutorial> m_Tutorial;
    OptionalRef<MissionCenterUIFx> m_MissionCenterUIFx;
    Ref<IPopupButtonContext> _buttonContext;
};

} // namespace Pelanor
