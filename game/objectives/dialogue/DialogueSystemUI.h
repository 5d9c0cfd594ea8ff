#pragma once

#include "engine/audio/SoundName.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Typewriter;
} // namespace Engine

namespace Pelanor {

class DialogueSystemFX;
class GameDialogueActor;

/// Types an actor's lines beside its portrait. A tap or a key completes the line, and the next one moves on.
class DialogueSystemUI : public UIPanel {
    ENGINE_TYPE(DialogueSystemUI, UIPanel)

public:
    static constexpr float CLICK_COOLDOWN = 0.2f;

    static inline Ref<DialogueSystemUI> Instance;

    /// An actor who comes while another speaks waits for its turn.
    void StartDialogue(Ref<GameDialogueActor> actor);
    void InvokeDialogue(Ref<GameDialogueActor> gameDialogueActor) { StartDialogue(gameDialogueActor); }
    bool IsSpeaking() const { return static_cast<bool>(_currentActor); }
    /// The panel button's click: only its sound, since taps are read every frame.
    void HandleInput();

    /// Once for each "<?invoke>", whether it is typed or skipped.
    Event<Ref<GameDialogueActor>> OnInvokeDuringTyping;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void ShowNextLine();
    void CompleteLine();
    void EndDialogue();
    void OnMessage(const std::string& name);
    void OnCharacterShown();
    void OnFullTextShown();
    friend class DialogueSystemFX;
    void OnShowAnimationCompleted();

    Ref<DialogueSystemFX> m_DialogueSystemFX;
    Ref<Typewriter> m_DialogueTextAnimator;
    Ref<Image> m_ActorPortrait;
    Ref<SceneObject> m_ContinueIndicator;
    Ref<Button> m_Button;
    SoundName m_TypingSfx;

    Ref<GameDialogueActor> _currentActor;
    std::vector<Ref<GameDialogueActor>> _waitingActors;
    int _currentDialogueIndex = 0;
    bool _currentLineShown = false;
    int _charactersShown = 0;
    double _lastClickTime = 0;
};

/// Slides the portrait and the text in and out.
class DialogueSystemFX : public Component {
    ENGINE_TYPE(DialogueSystemFX, Component)

public:
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Animate(bool showing);

    Ref<DialogueSystemUI> m_DialogueSystemUI;
    Ref<CanvasGroup> m_ActorPortrait;
    Ref<CanvasGroup> m_DialogueContainer;
    float m_AnimationDuration = 0.6f;
    Ease m_ShowEase = Ease::OutBack;
    Ease m_HideEase = Ease::InBack;
    float _xOffset = 75;
    float _yOffset = 50;

    Vec2 _portraitRest{0}, _containerRest{0};
    Sequence _sequence;
};

} // namespace Pelanor
