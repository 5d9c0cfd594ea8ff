/*
 * Shows and hides the bar's buttons along with their panel, and can also blank them in place.
 * Start plays the show only if the tutorials are already done. The panel's show and hide are
 * passed on to each button, while the sneaky pair leaves the panel alone and switches only the
 * buttons' own visuals.
 */
#include "game/ui/bottombar/BottomBarButtons.h"

#include "engine/content/Register.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/ui/bottombar/BottomBarStateController.h"

namespace Pelanor {

REGISTER(BottomBarButtons, m_BottomBarButton);

void BottomBarButtons::Start()
{
    UIPanel::Start();
    if (TutorialManager::IsDone())
        PlayShow();
}

void BottomBarButtons::BeforeShow()
{
    UIPanel::BeforeShow();
    for (const Ref<BottomBarStateController>& button : m_BottomBarButton)
        button->Show();
}

void BottomBarButtons::BeforeHide()
{
    UIPanel::BeforeHide();
    for (const Ref<BottomBarStateController>& button : m_BottomBarButton)
        button->Hide();
}

// The value is inverted: activating passes false, which blanks the buttons.
void BottomBarButtons::ActivateSneakyVisibility()
{
    for (const Ref<BottomBarStateController>& button : m_BottomBarButton)
        button->SetSneakyState(false);
}

void BottomBarButtons::DeactivateSneakyVisibility()
{
    for (const Ref<BottomBarStateController>& button : m_BottomBarButton) {
        button->SetSneakyState(true);
        // Else a locked button comes back lit and tappable, and opens its screen before the feature is earned.
        button->UpdateVisualAndInteraction();
    }
}

} // namespace Pelanor
