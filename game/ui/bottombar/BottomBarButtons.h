#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Pelanor {

class BottomBarStateController;

/// The row of main buttons at the foot of the HUD. It stays away until the first tutorial is over.
class BottomBarButtons : public UIPanel {
    ENGINE_TYPE(BottomBarButtons, UIPanel)

public:
    void ActivateSneakyVisibility();
    void DeactivateSneakyVisibility();

private:
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;

    std::vector<Ref<BottomBarStateController>> m_BottomBarButton;
};

} // namespace Pelanor
