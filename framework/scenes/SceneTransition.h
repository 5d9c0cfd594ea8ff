#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Engine {
class Canvas;
class Image;
class Material;
} // namespace Engine

namespace Kestra {

/// The circle wipe around scene loads. The first one created opens itself and lasts across scenes.
class SceneTransition : public Component {
    ENGINE_TYPE(SceneTransition, Component)

public:
    static inline Ref<SceneTransition> Instance;
    /// The mask's inputs, which the engine addresses by name: the opening from 0 (covered) to 1 (open), and the full
    /// radius in pixels.
    static constexpr std::string_view Radius = "_Radius";
    static constexpr std::string_view MaxRadius = "_RadiusMax";

    /// Covers the screen: `co_await SceneTransition::Instance->TransitOut();`.
    Tween TransitOut();
    /// Reveals it again.
    Tween TransitIn();
    Tween TransitOutRoutine() { return TransitOut(); }
    /// Also opens while the game is paused.
    Tween TransitInRoutine() { return TransitIn().Unscaled(); }
    /// From the start of a closing until shortly after the next opening.
    bool IsSceneTransiting() const { return _isSceneTransiting; }

    Event<> OnSceneTransitionInCompleted;
    Event<> OnSceneTransitionOutCompleted;

private:
    void OnCreate() override;
    void OnQuit() override;
    void FitToScreen();
    Tween Wipe(float from, float to, float seconds, Ease ease);
    void FinishOpening();

    Ref<Canvas> m_Canvas;
    Ref<Image> m_TransitionImage;
    float m_TransitInDuration = 0.6f;
    float m_TransitOutDuration = 0.5f;
    Ease m_TransitInEase = Ease::InQuad;
    Ease m_TransitOutEase = Ease::OutQuad;

    Ref<Material> _sceneTransitionMaterial;
    Tween _wipe;
    RoutineHandle _settling;
    bool _isSceneTransiting = false;
};

} // namespace Kestra
