#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Pelanor {

class BaseSideQuest;
class ScriptableInteger;
class SideQuestGiver;

/// Introduces one quest giver: the camera shows it at a base entry, and hands point at its button and its popup.
/// Each hint shows once per quest.
class NPCSpawnedFocusTutorial : public Component {
    ENGINE_TYPE(NPCSpawnedFocusTutorial, Component)

public:
    std::string HaveShownFocusTutorialSaveKey() const;
    bool IsHandTutorialActive() const { return isHandTutorialActive; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnPlayerEnterBase();
    void OnArrived();
    void OnQuestTriggerEnter();
    void OnQuestTriggerExit();
    void ShowInteractionHand(Action onHidden);
    void OnQuestPopUpOpened(Ref<Transform> target);
    void OnQuestPopUpClosed(Ref<BaseSideQuest> quest);
    void StopSpawnFocus();
    Ref<BaseSideQuest> Quest() const;

    bool enableNPCSpawnFocusTutorial = true;
    bool enableQuestStartInteractionTutorial = false;
    bool enableQuestCompleteInteractionTutorial = false;
    bool enableQuestCompletionPopupTutorial = false;
    OptionalRef<ScriptableInteger> m_RequiredXp;
    Ref<SideQuestGiver> m_SideQuestGiver;

    std::string questStartInteractionTutorialSaveKey;
    std::string questCompleteInteractionTutorialSaveKey;
    std::string questCompletionPopupTutorialSaveKey;
    Sequence npcSpawnFocusSequence;
    bool isHandTutorialActive = false;
};

} // namespace Pelanor
