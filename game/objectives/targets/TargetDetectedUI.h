#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Pelanor {

namespace ObjectiveSystem {

/// Holds the camera on the target of a side quest that was just taken, until the player goes on.
class TargetDetectedUI : public UIPanel {
    ENGINE_TYPE(TargetDetectedUI, UIPanel)

public:
    static inline Ref<TargetDetectedUI> Instance;

private:
    void OnCreate() override;
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void OnContinue();

    Ref<Button> m_ContinueButton;
    Ref<Transform> m_TargetDetectedTransform;
    float m_BreathingDuration = 1.5f;
};

} // namespace ObjectiveSystem
using ObjectiveSystem::TargetDetectedUI;

} // namespace Pelanor
