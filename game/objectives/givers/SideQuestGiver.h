#pragma once

#include "engine/tween/Tween.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/objectives/sidequests/BaseSideQuest.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
class TextWobble;
class Typewriter;
} // namespace Engine

namespace Pelanor {

namespace Tutorials {
class ScriptableInteger;
}
using Tutorials::ScriptableInteger;

namespace ObjectiveSystem {

/// A character who offers one side quest, shows its status overhead, and pays its reward.
class SideQuestGiver : public Component, public ISideQuestGiver {
    ENGINE_TYPE(SideQuestGiver, Component)

public:
    ENGINE_NESTED_ENUM(PreRequisiteType, XPLevel = 0, XP = 1);

    // The quest type is named in full here: the accessor below takes its plain name inside the class.
    Ref<Pelanor::BaseSideQuest> BaseSideQuest() const { return m_BaseSideQuest; }
    Ref<Pelanor::BaseSideQuest> SideQuest() const override { return m_BaseSideQuest; }
    std::shared_ptr<ObjectiveFocusOnTransform> SourceFocusTarget() const override;
    Ref<Transform> QuestInteractionUI() const { return m_QuestInteractionUI; }
    Ref<Button> QuestInteractionButton() const { return m_QuestInteractionButton; }
    Ref<TriggerEventLauncher> GetTriggerEventLauncher() const { return m_QuestTrigger; }
    Ref<Sprite> GetIcon() const { return m_BaseSideQuest ? m_BaseSideQuest->GetIcon() : nullptr; }

    bool CheckIfPrerequisiteTypeComplete() const { return _isPrerequisiteCompleted || HasGrownEnough(); }
    bool CheckIfPrerequisiteQuestCompleted() const;
    bool CheckIfPrerequisiteCompleted() const;
    void ForceFullyCompletePrerequisite() { _isPrerequisiteCompleted = true; }
    void OverridePrerequisiteUIShow(bool visible) { _isPrerequisiteVisible = visible; }

    void ConsiderWavingToAttractPlayer();
    void CharacterStopWaving() { SetWaving(false); }
    void FocusOnSource();
    /// Flies a piece of meat to where quest items go, to try the particle out.
    void TestParticle();
    /// Shows the crab where `spot` is: the camera looks there, this giver waves, and then a guide line leads there.
    /// The sequence is `owner`'s to kill.
    Sequence CallPlayerOver(Owner owner, Ref<Transform> spot);

    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void FinishSetUp();
    void BuildTweens();
    void OnStatusChanged();
    void SetSigns();
    void SwitchOff();
    void FillInteractionUI();
    void OnPlayerEntered();
    void OnPlayerExited();
    void OnInteractionClicked();
    void OnPrerequisiteClicked();
    bool HasGrownEnough() const;
    std::string QuestPrerequisiteMessage() const;
    void ShowPrerequisite(std::string message);
    void HandInQuestCurrency();
    void SetWaving(bool waving);
    void ShowSign();
    void HideSign();
    void ShowInteractionUI();
    void HideInteractionUI();

    Ref<Pelanor::BaseSideQuest> m_BaseSideQuest;

    PreRequisiteType m_PreRequisiteType = PreRequisiteType::XPLevel;
    int m_PreRequisiteXPLevel = 0;
    OptionalRef<ScriptableInteger> m_PrerequisiteXP;
    std::string m_PreRequisiteXPMessage;
    LocalizedString m_LocalizedPreRequisiteXPMessage;

    OptionalRef<SideQuestGiver> m_PrerequisiteQuestGiver;
    Pelanor::BaseSideQuest::Milestone m_PrerequisiteQuestMinMilestone = Pelanor::BaseSideQuest::Milestone::Completed;
    /// "_" stands for the other quest's title.
    std::string m_PreRequisiteMessage;
    LocalizedString m_LocalizedPreRequisiteMessage;

    Ref<TriggerEventLauncher> m_QuestTrigger, m_AnimationTrigger;
    bool m_DisableInteractionUntilStart = false;

    Ref<Transform> m_QuestInteractionUI;
    Ref<Image> m_QuestInteractionUIIcon;
    Ref<Text> m_QuestInteractionUIProgressText;
    Ref<Button> m_QuestInteractionButton;
    float m_QuestInteractionUIPopDuration = 0.5f;

    Ref<SceneObject> m_PrerequisiteUI;
    Ref<Text> m_PrerequisiteText;
    Ref<Button> m_PrerequisiteButton;

    Ref<Transform> m_SignParent;
    Ref<SceneObject> m_ExclamatorySign, m_QuestionMarkSign, m_ReadyToCollectSign, m_NotificationBadge;
    Ref<Transform> m_ParticlePos;
    bool m_AlwaysPlayIdleAnimation = false;

    bool _isPrerequisiteCompleted = false;
    bool _isPrerequisiteVisible = true;
    mutable std::shared_ptr<ObjectiveFocusOnTransform> _sourceFocusTarget;
    // Made once the gameplay scene is there, paused, and kept to be restarted.
    Tween _popupUpTween, _popupDownTween, _signUpTween, _signDownTween;
    OptionalRef<Animator> _animator;
    OptionalRef<Typewriter> _typewriter;
    OptionalRef<TextWobble> _textAnimator;

public:
    /// The animator's parameter.
    static constexpr std::string_view IsWaving = "IsWaving";
    Event<> OnQuestTriggerEnter;
    Event<> OnQuestTriggerExit;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::SideQuestGiver;

} // namespace Pelanor
