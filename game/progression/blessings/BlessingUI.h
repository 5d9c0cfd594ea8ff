#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class Button;
class Timeline;
} // namespace Engine

namespace Pelanor {

class BlessingItem;
class BlessingItemListUI;
class BlessingTutorial;
struct IPopupButtonContext;

/// The popup that lists the blessings.
class BlessingUI : public UIPanel, public IStartingPopup, public IButtonInitializedPopup {
    ENGINE_TYPE(BlessingUI, UIPanel)

private:
    void Start() override;
    void BeforeShow() override;
    void AfterHide() override;
    void OnDestroy() override;

public:
    bool IsAvailableNow() override;
    /// At the start of a level only the button shows.
    void ShowPopup() override { ShowButton(); }
    void ShowButton() override;
    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override;
    void TryUnlockBlessingUI();
    void CloseButtonPressed();
    /// The list's cards; none without a list.
    std::vector<Ref<BlessingItem>> BlessingItems() const;

private:
    void UpdateBadge();

    Ref<BlessingItemListUI> m_BlessingItemListUI;
    Ref<BlessingTutorial> m_BlessingTutorial;
    Ref<Button> m_CloseButton;
    Ref<Timeline> m_ShowTimeline;
    Ref<IPopupButtonContext> _buttonContext;
};

} // namespace Pelanor
