#include "game/boot/screens/UIController.h"

#include "engine/content/Register.h"
#include "game/ui/buttons/UIVisibilityGroup.h"
#include "game/world/cargo/CargoCapacityUI.h"

namespace Pelanor {

REGISTER(UIController, m_Hud);

void UIController::Start() { _cargoCapacityUI = FindComponent<CargoCapacityUI>(Inactive::Include); }

void UIController::SetAllActive(bool active)
{
    SetObjectActive(active);
    // Also before the first frame: a cut scene may hide the HUD before that, and the panel would stay up.
    if (!_cargoCapacityUI)
        _cargoCapacityUI = FindComponent<CargoCapacityUI>(Inactive::Include);
    if (_cargoCapacityUI)
        _cargoCapacityUI->SetObjectActive(active);
}

void UIController::HideHud(Ref<Object> requester)
{
    if (m_Hud)
        m_Hud->AddHideRequest(requester);
}

void UIController::ShowHud(Ref<Object> requester)
{
    if (m_Hud)
        m_Hud->RemoveHideRequest(requester);
}

bool UIController::IsHudHidden() const { return m_Hud && m_Hud->IsHidden(); }

} // namespace Pelanor
