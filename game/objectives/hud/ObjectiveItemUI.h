#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/objectives/hud/QuestRowUI.h"

namespace Engine {
class Button;
class ParticleImage;
class RectTransform;
class ShineEffect;
} // namespace Engine

namespace Pelanor {

namespace ObjectiveSystem::Objectives {
class Objective;
class ProgressableObjective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
using ObjectiveSystem::Objectives::ProgressableObjective;

namespace UI {

/// The main objective's row. A tap shows the way, or collects the reward once there is one.
class ObjectiveItemUI : public QuestRowUI {
    ENGINE_TYPE(ObjectiveItemUI, QuestRowUI)

public:
    void Init(Objective& objective);
    void OnProgressUpdated(ProgressableObjective& objective);
    void OnObjectiveReadyToCollect();
    void OnObjectiveClicked();
    void OnObjectiveRewardCollected();
    void OnObjectiveComplete();
    Ref<Transform> GetTutorialStartPivot() const { return m_TutorialStartPivot; }
    void CreatePopSequence();
    void CreateShineSequence();

    /// After every tap.
    Event<> OnObjectiveClickedEvent;

private:
    void OnEnable() override;
    void Update() override;
    void RefreshTitle();
    void Collect();
    void ShowTheWay();

    SoundName m_ObjectiveCompleteSfx;
    Ref<Image> m_ObjectiveIcon;
    Ref<Button> m_ObjectiveButton;
    Ref<Image> m_ObjectiveButtonImage;
    Ref<ParticleImage> m_CompleteParticle;
    Ref<RectTransform> m_ObjectItemParentRect;
    Ref<Transform> m_TutorialStartPivot;
    Ref<ShineEffect> m_Shine;
    float m_HideXPos = 0, m_ShowXPos = 0;

    Objective* _objective = nullptr;
    Sequence _popSequence, _shineSequence;
    /// Owns the subscriptions that are made for each objective.
    Lifetime _binding;
};

} // namespace UI
using UI::ObjectiveItemUI;

} // namespace Pelanor
