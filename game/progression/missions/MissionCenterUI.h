/*
 * Declares a panel that is opened either as a starting popup or from its HUD button, and that
 * overrides the panel's show and hide hooks to tie the two together. The button's parts arrive
 * through Initialize, and the closing animation uses them as its target.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class Button;
class ParticleSystem;
} // namespace Engine

namespace Dravenhold {
class UIElement;
}

namespace Pelanor {

struct IPopupButtonContext;
class MissionCenterUIFx;
namespace UI::Achievements {
class MissionCenterTutorial;
class SimpleRewardPreviewUI;
class SimpleTabHandler;
} // namespace UI::Achievements
using UI::Achievements::MissionCenterTutorial;
using UI::Achievements::SimpleRewardPreviewUI;
using UI::Achievements::SimpleTabHandler;

namespace UI::Achievements {

/// The mission centre's popup: attendance, the daily season and the weekly one. It closes into its HUD button.
class MissionCenterUI : public UIPanel, public IStartingPopup, public IButtonInitializedPopup {
    ENGINE_TYPE(MissionCenterUI, UIPanel)

public:
    // Set in OnCreate and cleared when that same popup is destroyed, so it is null while there is
    // none.
    static inline Ref<MissionCenterUI> Instance;

private:
    void OnCreate() override;

public:
    // Returns the flight into the button; a call while that flight plays returns the same
    // sequence.
    Sequence PlayHide() override;

private:
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;

public:
    bool IsAvailableNow() override;
    void ShowPopup() override { PlayShow(); }
    void ShowButton() override;
    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override;
    /// Whether the backdrop and the close button may close it.
    void ToggleUICloseInteraction(bool enabled);
    void ResetPopUpTransform();
    Ref<MissionCenterTutorial> Tutorial() const { return m_Tutorial; }

private:
    void OnDestroy() override;
    void OnCloseButtonClicked();

    // Views that are closed each time this popup is about to show.
    std::vector<UIViewId> m_UIViewsToHide;
    Ref<Button> m_CloseButton;
    // Looked up on the HUD button in Initialize, and empty before that.
    OptionalRef<Dravenhold::UIElement> m_OpenButtonElement;
    OptionalRef<RectTransform> m_OpenButtonRect;
    OptionalRef<ParticleSystem> m_PopParticle;
    Ref<SimpleTabHandler> m_TabHandler;
    Ref<SimpleRewardPreviewUI> RewardPreviewUI;
    OptionalRef<MissionCenterUIFx> m_MissionCenterUIFx;
    OptionalRef<CanvasGroup> m_DimmedScreen;
    Ref<RectTransform> m_PopUpRect;
    Ref<MissionCenterTutorial> m_Tutorial;
    Ref<IPopupButtonContext> _buttonContext;
    // Kept so that a new show can kill a running hide and a second close can join it.
    Sequence _hideSequence, _buttonPopSequence;
    Vec2 _initialPopupPosition{0};
    Ref<RectTransform> _closeRect;
};

} // namespace UI::Achievements

using UI::Achievements::MissionCenterUI;

} // namespace Pelanor
