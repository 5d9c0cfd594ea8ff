#include "framework/scenes/SceneTransition.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Kestra {
REGISTER(SceneTransition, m_Canvas, m_TransitionImage, m_TransitInDuration, m_TransitOutDuration, m_TransitInEase,
         m_TransitOutEase, TransitIn, TransitOut);

void SceneTransition::OnCreate()
{
    if (Instance)
        return;
    Instance = this;
    // A later scene's transition never takes over, so the first must outlive the scene that made it.
    GetSceneObject()->KeepAcrossScenes();

    const Ref<Material> source = m_TransitionImage->GetMaterial();
    _sceneTransitionMaterial =
        static_cast<Material*>(Assets::CreateAny(source->GetType(), source->Name() + "[Dynamic]", source.Get(), true));
    for (const Ref<Image>& image : GetComponentsInChildren<Image>(Inactive::Include))
        if (image->GetMaterial() == source)
            image->SetMaterial(_sceneTransitionMaterial);

    FitToScreen();
    // A window can change size after start-up, and the wipe must still cover all of it.
    Screen::OnChanged.Subscribe(this, &SceneTransition::FitToScreen);
    TransitIn();
}

void SceneTransition::OnQuit()
{
    if (!_sceneTransitionMaterial)
        return;
    _sceneTransitionMaterial->Properties.SetFloat(Radius, 0);
    _sceneTransitionMaterial->Properties.SetFloat(MaxRadius, 0);
}

void SceneTransition::FitToScreen()
{
    _sceneTransitionMaterial->Properties.SetFloat(MaxRadius, Math::Length(Screen::Size()));
}

Tween SceneTransition::TransitOut()
{
    _isSceneTransiting = true;
    return Wipe(1, 0, m_TransitOutDuration, m_TransitOutEase).OnComplete(this, [this] {
        OnSceneTransitionOutCompleted.Raise();
    });
}

Tween SceneTransition::TransitIn()
{
    // Loaders kill every tween, which must not leave the screen half covered.
    return Wipe(0, 1, m_TransitInDuration, m_TransitInEase).OnKill(this, &SceneTransition::FinishOpening);
}

Tween SceneTransition::Wipe(float from, float to, float seconds, Ease ease)
{
    // An opening that ran on would switch the canvas off in the middle of a closing.
    _wipe.Kill();
    _settling.Stop();
    m_Canvas->SetObjectActive(true);
    const auto setRadius = [this](float radius) { _sceneTransitionMaterial->Properties.SetFloat(Radius, radius); };
    _wipe = Tween::Value(this, from, to, seconds, setRadius).From(from).SetEase(ease);
    return _wipe;
}

void SceneTransition::FinishOpening()
{
    constexpr float SettleSeconds = 0.2f;
    m_Canvas->SetObjectActive(false);
    const auto settle = [this] {
        _isSceneTransiting = false;
        OnSceneTransitionInCompleted.Raise();
    };
    _settling = CallAfter(SettleSeconds, settle, TimeMode::Unscaled);
}

} // namespace Kestra
