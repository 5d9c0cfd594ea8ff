#include "game/objectives/dialogue/GameDialogueActor.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/controls/JoystickController.h"
#include "game/objectives/dialogue/DialogueSystemSO.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"

namespace Pelanor {

REGISTER(GameDialogueActor, m_HideUIOnDialogueStart, m_UIViewsToHide, m_NameID, autoStartDialogueOnTrigger,
         triggerEventLauncher, m_HandleDisableInput, m_DialogueSystemSo, m_ShowDelay);

void GameDialogueActor::Start()
{
    if (autoStartDialogueOnTrigger && triggerEventLauncher)
        triggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &GameDialogueActor::OnEntered);
}

void GameDialogueActor::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag == "Player")
        StartDialogue(m_HandleDisableInput);
}

bool GameDialogueActor::StartDialogue(bool handleDisableInput, bool forceShowDialogue)
{
    // Asked again while it speaks: one dialogue, one completion.
    if (_isSpeaking)
        return true;
    m_HandleDisableInput = handleDisableInput;
    // Without lines the panel never starts, and nothing would end it: no views closed, no joystick held, no promise.
    // A dialogue already seen leaves the joystick alone: holding it and letting go at once would drop the thumb's drag.
    if (m_DialogueSystemSo->DialogueCount() == 0 || (!forceShowDialogue && SaveSystem::GetBool(DialogKey())))
        return false;

    _isSpeaking = true;
    if (m_HandleDisableInput)
        JoystickController::Instance->DisableJoyStick();
    if (m_HideUIOnDialogueStart)
        for (const UIViewId id : m_UIViewsToHide)
            UINavigator::Instance->Close(id);
    CallAfter(m_ShowDelay, [this] { DialogueSystemUI::Instance->StartDialogue(this); }, TimeMode::Unscaled);
    return true;
}

void GameDialogueActor::CompletedIntroduction()
{
    _isSpeaking = false;
    if (m_HandleDisableInput)
        JoystickController::Instance->EnableJoyStick();
    SaveSystem::SetBool(DialogKey(), true);
    OnCompletedDialogue.Raise();
    if (m_HideUIOnDialogueStart)
        for (const UIViewId id : m_UIViewsToHide)
            UINavigator::Instance->Open(id);
}

} // namespace Pelanor
