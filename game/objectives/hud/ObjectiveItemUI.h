/*
 * Declares a reusable row that shows one objective and reacts to its events and to taps. The row
 * is empty until Init hands it an objective, and each further Init replaces the last one. The
 * handlers and RefreshTitle use that objective without checking it, so they may run only after
 * Init.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class ParticleImage;
class RectTransform;
class ShineEffect;
class Slider;
class Sprite;
class Text;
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
class ObjectiveItemUI : public Component {
    ENGINE_TYPE(ObjectiveItemUI, Component)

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

private:
    void OnEnable() override;
    void Update() override;
    void RefreshTitle();
    void Collect();
    void ShowTheWay();

    // May be left unset; Update then skips the marker.
    OptionalRef<SceneObject> m_ActiveIndicatorImage;
    SoundName m_ObjectiveCompleteSfx;
    Ref<Text> m_Title;
    Ref<Text> m_ProgressText;
    Ref<Slider> m_ProgressSlider;
    Ref<Image> m_ObjectiveIcon;
    Ref<Button> m_ObjectiveButton;
    Ref<Image> m_ObjectiveButtonImage;
    Ref<ParticleImage> m_CompleteParticle;
    Ref<RectTransform> m_ObjectItemParentRect;
    Ref<Transform> m_TutorialStartPivot;
    Ref<ShineEffect> m_Shine;
    Ref<Sprite> m_CompleteSprite, m_InProgressSprite;
    // These colours tint the button image together with the matching sprite: white while in
    // progress, green once complete, unless the content sets others.
    Color m_CompleteColor{0, 1, 0, 1};
    Color m_InProgressColor{1, 1, 1, 1};
    Ref<SceneObject> m_CompleteState;
    Ref<SceneObject> m_InfoImage;
    // Anchored x positions between which Init slides the row in; y is left alone.
    float m_HideXPos = 0, m_ShowXPos = 0;

    // Not owned. It is null until Init, and the objective must stay alive for as long as the row
    // shows it, since Update reads it every frame.
    Objective* _objective = nullptr;
    // Empty until the first OnEnable, then kept for the row's life.
    Sequence _popSequence, _shineSequence;

public:
    /// After every tap.
    Event<> OnObjectiveClickedEvent;

private:
    /// Owns the subscriptions that are made for each objective.
    Lifetime _binding;
};

} // namespace UI
using UI::ObjectiveItemUI;

} // namespace Pelanor
