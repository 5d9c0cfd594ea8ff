#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
class Timeline;
} // namespace Engine

namespace Pelanor {

class AreaPack;
class AreaPackUI;

namespace UI {

/// Offers the newest unlocked area's pack once, when the crab next comes home.
class AreaPackPopupManager : public Component {
    ENGINE_TYPE(AreaPackPopupManager, Component)

public:
    void TryShowPopupForLatestUnlockedArea();
    /// True when there is NO pack to offer for that area; `pack` gets the area's pack all the same.
    bool GetValidPackForLatestUnlockedArea(int areaNumber, Ref<AreaPack>& pack) const;
    Ref<AreaPack> GetPackForAreaNumber(int areaNumber) const;
    /// The newest unlocked area's pack that may still be offered, looking back area by area.
    Ref<AreaPack> GetLastUnlockedAreaPack() const;
    void ShowPopup(Ref<AreaPack> pack, int areaNumber);

private:
    void Start() override;
    void OnDestroy() override;
    /// After the delay, and once nothing else holds the screen.
    Routine OfferWhenFree(int areaNumber);

    int _shownAreaNumberThisSession = -1;
    RoutineHandle _delayTween;
    float m_DelayTime = 2;
};

/// The popup over the game that hosts an area pack's shop card; closed, it flies into its button.
class InGameAreaPopupUI : public UIPanel {
    ENGINE_TYPE(InGameAreaPopupUI, UIPanel)

public:
    static inline Ref<InGameAreaPopupUI> Instance;

    void Show(Ref<AreaPack> pack);
    Sequence PlayShow() override;
    Sequence PlayHide() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AfterShow() override;
    /// The backdrop closes it as the close button does, from the first frame on, while the panel still flies in.
    void OnModalClick() override;
    void OnPackPurchased();
    Sequence HideSequence();
    void PlayButtonPop();

    Ref<Button> m_CloseButton;
    Ref<RectTransform> m_PackContainer;
    OptionalRef<RectTransform> m_OpenButtonRect;
    Ref<CanvasGroup> m_DimmedScreen;
    Ref<RectTransform> m_PopUpRect;
    OptionalRef<ParticleSystem> m_PopParticle;

    OptionalRef<AreaPack> _areaPack;
    OptionalRef<AreaPackUI> _currentPackUI;
    Sequence _showSequence, _hideSequence, _buttonPopSequence;
    Vec2 _initialPopUpRectPos{0};
    Ref<RectTransform> _closeRect;
    bool _isFlying = false;
};

} // namespace UI

using UI::AreaPackPopupManager;
using UI::InGameAreaPopupUI;

} // namespace Pelanor
