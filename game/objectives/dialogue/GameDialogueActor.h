#pragma once

#include "framework/ui/UIViewId.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/Prelude.h"

namespace Pelanor {

class DialogueSystemSO;

/// Someone who speaks through the dialogue panel: once, unless forced.
class GameDialogueActor : public Component {
    ENGINE_TYPE(GameDialogueActor, Component)

public:
    Ref<DialogueSystemSO> DialogueSystemSo() const { return m_DialogueSystemSo; }
    std::string ActorName() const { return m_NameID.empty() ? Name() : m_NameID; }
    std::string DialogKey() const { return "DA_" + ActorName(); }

    /// False when nothing will be shown, and so no completion follows.
    bool StartDialogue(bool handleDisableInput, bool forceShowDialogue = false);
    /// The panel calls it after the last line.
    void CompletedIntroduction();

    Event<> OnCompletedDialogue;

private:
    void Start() override;
    void OnEntered(Ref<SceneObject> trigger, Ref<Collider> other);

    bool m_HideUIOnDialogueStart = true;
    std::vector<UIViewId> m_UIViewsToHide;
    std::string m_NameID;
    bool autoStartDialogueOnTrigger = false;
    OptionalRef<TriggerEventLauncher> triggerEventLauncher;
    bool m_HandleDisableInput = false;
    Ref<DialogueSystemSO> m_DialogueSystemSo;
    float m_ShowDelay = 0;

    bool _isSpeaking = false;
};

} // namespace Pelanor
