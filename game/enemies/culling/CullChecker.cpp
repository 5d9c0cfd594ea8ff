#include "game/enemies/culling/CullChecker.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(CullChecker, m_Radius, m_UseAdvanceCullChecker);
REGISTER(CullCheckerAdvance);
REGISTER(CullCheckerInitializer);

void CullChecker::Start()
{
    _sphere.emplace(GetTransform()->Position(), m_Radius);
    StartBound(StartUp());
    if (!m_UseAdvanceCullChecker)
        return;
    const auto companion = SceneObject::Create(Name() + " - AdvanceCullChecker", GetTransform());
    _advanceCullChecker = companion->AddComponent<CullCheckerAdvance>();
    _advanceCullChecker->Setup(GetSceneObject(), m_Radius);
    companion->SetActive(false);
}

Routine CullChecker::StartUp()
{
    // The camera needs a few frames to find its place.
    co_await Frames(10);
    IsInitialized = true;
    co_await Frames(2);
    _sphere->OnChanged = {this, &CullChecker::OnCullStateChanged};
    // One that an attack has switched off and forced visible keeps that flag: turned invisible here, its brain would
    // stop and never end the attack that is to switch it on again.
    if (!_isActive)
        co_return;
    IsVisible = _sphere->IsVisible();
    OnVisibilityChanged.Raise(IsVisible);
}

void CullChecker::Update()
{
    if (!IsInitialized || !_isActive)
        return;
    _sphere->Position = GetTransform()->Position();
    IsVisible = _sphere->IsVisible();
}

void CullChecker::OnDestroy()
{
    if (_advanceCullChecker)
        Destroy(_advanceCullChecker->GetSceneObject());
}

void CullChecker::OnCullStateChanged(bool visible)
{
    if (_isActive)
        SetAsVisible(visible);
}

void CullChecker::SetAsVisible(bool visible)
{
    IsVisible = visible;
    OnVisibilityChanged.Raise(visible);
    if (_advanceCullChecker)
        _advanceCullChecker->SetAsVisible(visible);
}

void CullChecker::SetAsActive(bool active)
{
    _isActive = active;
    if (_advanceCullChecker)
        _advanceCullChecker->SetAsActive(active);
}

void CullChecker::ResetVisibilityForSpawn()
{
    if (_sphere)
        _sphere->Position = GetTransform()->Position();
    IsVisible = true;
}

void CullChecker::ActivateAdvanceCullChecker()
{
    // An object that someone else switched off, such as a pool, is not ours to wake.
    if (!_isActive || !IsInitialized || !_advanceCullChecker || !GetSceneObject()->IsActiveSelf())
        return;
    SetObjectActive(false);
    _advanceCullChecker->StartAdvanceCulling();
}

void CullChecker::CancelWakeUp()
{
    if (_advanceCullChecker)
        _advanceCullChecker->StopWatching();
}

void CullCheckerAdvance::Setup(Ref<SceneObject> mainObject, float radius)
{
    _mainObject = mainObject;
    _radius = radius;
}

void CullCheckerAdvance::StartAdvanceCulling()
{
    if (!_isActive || !_mainObject)
        return;
    const Ref<Transform> sleeper = _mainObject->GetTransform();
    GetTransform()->SetParent(sleeper->Parent());
    GetTransform()->SetPosition(sleeper->Position());
    SetObjectActive(true);
    // A fresh sphere, hidden until its first test: one that had watched this spot in view already would tell of no
    // change, and the sleeper would never wake.
    _sphere.emplace(sleeper->Position(), _radius);
    _sphere->OnChanged = {this, &CullCheckerAdvance::OnCullStateChanged};
    IsVisible = false;
}

void CullCheckerAdvance::OnCullStateChanged(bool visible)
{
    if (!_mainObject)
        return DisposeCullingGroup();
    SetAsVisible(visible);
}

void CullCheckerAdvance::DisposeCullingGroup() { _sphere.reset(); }

void CullCheckerAdvance::SetAsVisible(bool visible)
{
    if (!_mainObject || !visible || IsVisible)
        return;
    StopWatching();
    if (_mainObject)
        _mainObject->SetActive(true);
}

void CullCheckerAdvance::StopWatching()
{
    if (IsVisible)
        return;
    IsVisible = true;
    DisposeCullingGroup();
    SetObjectActive(false);
    if (_mainObject)
        GetTransform()->SetParent(_mainObject->GetTransform());
}

void CullCheckerInitializer::Start()
{
    if (!_cullChecker)
        return;
    _cullChecker->ActivateAdvanceCullChecker();
    _cullChecker->OnVisibilityChanged.Subscribe(this, &CullCheckerInitializer::OnVisibilityChanged);
}

void CullCheckerInitializer::OnVisibilityChanged(bool visible)
{
    if (!visible)
        _cullChecker->ActivateAdvanceCullChecker();
}

} // namespace Pelanor
