#include "game/objectives/hud/PlayerBaseTargetIndicator.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/boot/levels/LevelController.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/hud/TargetIndicator.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

REGISTER(PlayerBaseTargetIndicator, m_ScaleChange, m_CargoFullGradient, m_ColorChangeDuration, m_ImagesToChangeColor,
         m_HideForMainObjectiveEvent);

void PlayerBaseTargetIndicator::OnCreate()
{
    Instance = this;
    _targetIndicator = GetComponentInChildren<TargetIndicator>(Inactive::Include);
    if (!m_ImagesToChangeColor.empty())
        _defaultColor = m_ImagesToChangeColor.front()->GetColor();
    if (m_HideForMainObjectiveEvent) {
        m_HideForMainObjectiveEvent->ObjectiveStartedEvent.Subscribe(this, [this] { SetAllowed(false); });
        m_HideForMainObjectiveEvent->ObjectiveCompletedEvent.Subscribe(this, [this] { SetAllowed(true); });
    }
}

void PlayerBaseTargetIndicator::OnDestroy()
{
    // The objective asset outlives the scene.
    if (m_HideForMainObjectiveEvent) {
        m_HideForMainObjectiveEvent->ObjectiveStartedEvent.UnsubscribeAll(this);
        m_HideForMainObjectiveEvent->ObjectiveCompletedEvent.UnsubscribeAll(this);
    }
    Base::OnDestroy();
}

void PlayerBaseTargetIndicator::Start()
{
    CargoStorage& cargo = *CargoStorage::Instance;
    cargo.CargoEmptiedEvent.Subscribe(this, &PlayerBaseTargetIndicator::OnCargoEmptiedEvent);
    cargo.CargoTakenByDeliverBotEvent.Subscribe(this, &PlayerBaseTargetIndicator::OnCargoEmptiedEvent);
    cargo.CargoFullEvent.Subscribe(this, &PlayerBaseTargetIndicator::OnCargoFullCheckEvent);
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(this,
                                                                   &PlayerBaseTargetIndicator::OnPlayerEnterBaseEvent);

    if (TutorialManager::IsDone())
        LevelController::WhenLevelLoaded({this, &PlayerBaseTargetIndicator::SetDefaultTargetForTargetIndicator});
    else
        _targetIndicator->SetObjectActive(false);
}

void PlayerBaseTargetIndicator::SetDefaultTargetForTargetIndicator()
{
    if (const Ref<PlayerBase> base = PlayerBaseOperations::Instance->DefaultPlayerBase())
        _targetIndicator->SetTarget(base->GetTransform());
    else
        _targetIndicator->SetObjectActive(false);
}

void PlayerBaseTargetIndicator::SetAllowed(bool allowed)
{
    IsActive = allowed;
    _targetIndicator->SetObjectActive(allowed);
}

void PlayerBaseTargetIndicator::OnPlayerEnterBaseEvent()
{
    if (IsActive)
        _targetIndicator->SetObjectActive(true);
    _targetIndicator->SetTarget(PlayerBaseOperations::Instance->GetLastUsedPlayerBaseOrDefault()->GetTransform());
}

void PlayerBaseTargetIndicator::OnCargoFullCheckEvent()
{
    AnimateColor();
    GetTransform()->SetLocalScale(m_ScaleChange);
}

void PlayerBaseTargetIndicator::OnCargoEmptiedEvent()
{
    Tween::KillOf(this);
    SetColor(_defaultColor);
    GetTransform()->SetLocalScale(1);
}

void PlayerBaseTargetIndicator::AnimateColor()
{
    Tween::KillOf(this);
    Tween::Value(this, 0, 1, m_ColorChangeDuration, [this](float at) {
        SetColor(m_CargoFullGradient.Evaluate(at));
    }).SetLoops(Forever, LoopType::Yoyo);
}

void PlayerBaseTargetIndicator::SetColor(Color color)
{
    for (const Ref<Image>& image : m_ImagesToChangeColor)
        image->SetColor(color);
}

} // namespace Pelanor
