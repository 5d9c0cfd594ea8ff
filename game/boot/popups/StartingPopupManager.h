#pragma once

#include "game/boot/popups/IStartingPopup.h"

namespace Pelanor {

/// Shows the starting popups one at a time after the first level of a process has loaded, and after later loads only
/// their buttons. It stays idle during the first tutorial and in dungeons.
class StartingPopupManager : public Component {
    ENGINE_TYPE(StartingPopupManager, Component)

public:
    static inline Ref<StartingPopupManager> Instance;
    static inline Event<> OnStartingPopupFlowFinished;

    /// Into the first empty slot, or else at the end.
    void RegisterPopup(Ref<IStartingPopup> popup);
    void ShowStartingPopups();

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    Routine Begin();
    void ShowButtons();
    void OnPopupClosed();
    void Finish();

    std::vector<OptionalRef<IStartingPopup>> m_StartingPopups;
    int m_InitialFrameDelay = 5;
    float m_StartingDelay = 1;
    float m_DelayBetweenPopups = 0.5f;

    int _currentPopupIndex = 0;

public:
    bool IsCurrentlyRunning = false;
};

} // namespace Pelanor
