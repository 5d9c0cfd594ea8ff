#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
class TextWobble;
class Typewriter;
} // namespace Engine

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

class DialogueSystemSO;

namespace DialogueSystem {

/// A bubble over a character that says one of its lines, picked at random, while the crab stands close.
class DialogueOnTrigger : public Component {
    ENGINE_TYPE(DialogueOnTrigger, Component)

public:
    void ShowDialogue();
    void HideDialogue();
    std::string GetRandomDialogue() const;

private:
    void Start() override;
    void OnEntered(Ref<SceneObject> self, Ref<Collider> other);
    void OnExited(Ref<SceneObject> self, Ref<Collider> other);
    void SetTextAnimatorEnabled(bool enabled);

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    Ref<Transform> m_DialogueContainer;
    Ref<Typewriter> m_TypewriterByCharacter;
    Ref<Text> m_DialogueText;
    Ref<DialogueSystemSO> m_DialogueSystemSo;

    /// Letter effects beside the typewriter, if it has any; they rest once the line is out.
    OptionalRef<TextWobble> _dialogTextAnimator;
    Tween _popUpTween, _popDownTween;
    Vec3 _initialScale{1};
    RoutineHandle _typing;
};

} // namespace DialogueSystem

using DialogueSystem::DialogueOnTrigger;

/// A bubble with one line, shown and hidden by the scene.
class DialoguePopUp : public Component {
    ENGINE_TYPE(DialoguePopUp, Component)

public:
    void Show();
    void Hide();

private:
    void OnCreate() override;

    float m_PopUpDuration = 0.35f;
    float m_PopDownDuration = 0.25f;
    float m_PopUpScale = 1;
    Ref<Transform> m_Panel;
    Ref<Typewriter> m_TypewriterByCharacter;
    LocalizedString m_LocalizedDialogue;

    Tween _popTween;
    OptionalRef<TextWobble> _textAnimatorTMP;
};

} // namespace Pelanor
