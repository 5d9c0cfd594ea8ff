/*
 * Shows the new level as one action of the level-up sequence and closes by itself. The listed
 * objects are off from BeforeShow until BeforeHide, and completion is reported only in AfterHide,
 * once the panel is gone.
 */
#include "game/progression/levelup/LevelUpUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/UserLevelsData.h"

namespace Pelanor {

REGISTER(LevelUpUI, Duration, m_Joystick, m_Xp, m_LevelsData, m_ThingsToHide, m_LevelText);

void LevelUpUI::Start()
{
    UIPanel::Start();
    if (LevelUpActionsController::Instance)
        LevelUpActionsController::Instance->AddToILevelUpAction(this);
}

void LevelUpUI::BeforeShow()
{
    UIPanel::BeforeShow();
    SetThingsActive(false);
    // The crab stops as if the finger had been lifted.
    if (m_Joystick)
        m_Joystick->InvalidateCurrentMouseDownState();
    // Tiers count from 0 and the display from 1, so tier 0 reads as level 1.
    m_LevelText->SetText(std::to_string(m_LevelsData->GetCurrentTier(m_Xp->CurrencyInAccount()) + 1));
    // The time runs from before the opening animation, not from its end.
    CallAfter(Duration, [this] { PlayHide(); });
}

void LevelUpUI::BeforeHide()
{
    UIPanel::BeforeHide();
    SetThingsActive(true);
}

void LevelUpUI::AfterHide()
{
    UIPanel::AfterHide();
    OnLevelUpActionCompleted.Raise();
}

void LevelUpUI::SetThingsActive(bool active)
{
    for (const Ref<SceneObject>& thing : m_ThingsToHide)
        if (thing)
            thing->SetActive(active);
}

} // namespace Pelanor
