/*
 * Keeps an arrow on a player base and makes it stand out while the cargo hold is full. Start picks
 * the first target, or waits for the level to load, and each entry into a base moves the arrow to
 * the one used last. A chosen main objective can hide the arrow through IsActive, which the base
 * entry respects. The full event enlarges the arrow and loops its colours, and both ways of
 * emptying the hold undo that.
 */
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
    // The first image's colour stands for all of them: every image is reset to it, so they should
    // start out alike.
    if (!m_ImagesToChangeColor.empty())
        _defaultColor = m_ImagesToChangeColor.front()->GetColor();
    if (m_HideForMainObjectiveEvent) {
        m_HideForMainObjectiveEvent->ObjectiveStartedEvent.Subscribe(
            this, &PlayerBaseTargetIndicator::OnMainObjectiveStartedEvent);
        m_HideForMainObjectiveEvent->ObjectiveCompletedEvent.Subscribe(
            this, &PlayerBaseTargetIndicator::OnMainObjectiveCompletedEvent);
    }
}

void PlayerBaseTargetIndicator::OnDestroy()
{
    // This event is static and outlives the component, so a subscription still waiting for the
    // level would call into a destroyed arrow.
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    // The objective asset outlives the scene.
    if (m_HideForMainObjectiveEvent) {
        m_HideForMainObjectiveEvent->ObjectiveStartedEvent.UnsubscribeAll(this);
        m_HideForMainObjectiveEvent->ObjectiveCompletedEvent.UnsubscribeAll(this);
    }
    Base::OnDestroy();
}

void PlayerBaseTargetIndicator::Start()
{
    // The hold is taken on the first frame, not at creation: the crab that carries it may be created after this arrow.
    _cargoStorage = CargoStorage::Instance;
    _cargoStorage->CargoEmptiedEvent.Subscribe(this, &PlayerBaseTargetIndicator::OnCargoEmptiedEvent);
    // A delivery bot taking the cargo ends the full state just as emptying it does.
    _cargoStorage->CargoTakenByDeliverBotEvent.Subscribe(this, &PlayerBaseTargetIndicator::OnCargoEmptiedEvent);
    _cargoStorage->CargoFullEvent.Subscribe(this, &PlayerBaseTargetIndicator::OnCargoFullCheckEvent);

    IsActive = true;
    _playerBaseOperations = PlayerBaseOperations::Instance;
    _playerBaseOperations->PlayerEnterBaseEvent.Subscribe(this, &PlayerBaseTargetIndicator::OnPlayerEnterBaseEvent);

    // Until the tutorial is done the arrow stays hidden and gets no target here; entering a base
    // later supplies both. After the tutorial the default base is asked for only once the level is
    // loaded, at once or through the event.
    if (!TutorialManager::IsDone())
        _targetIndicator->SetObjectActive(false);
    else if (LevelController::Instance && LevelController::Instance->IsLevelLoaded)
        SetDefaultTargetForTargetIndicator();
    else
        LevelController::OnLevelLoaded.Subscribe(this, &PlayerBaseTargetIndicator::OnLevelLoaded);
}

void PlayerBaseTargetIndicator::OnLevelLoaded()
{
    // The event can fire again for another load, and this wait is meant for one.
    LevelController::OnLevelLoaded.Unsubscribe(this, &PlayerBaseTargetIndicator::OnLevelLoaded);
    SetDefaultTargetForTargetIndicator();
}

void PlayerBaseTargetIndicator::SetDefaultTargetForTargetIndicator()
{
    const Ref<PlayerBase> base = _playerBaseOperations->DefaultPlayerBase();
    if (!base)
        _targetIndicator->SetObjectActive(false);
    else
        _targetIndicator->SetTarget(base->GetTransform());
}

// The flag matters as much as the hiding: without it the next base entry would show the arrow
// again in the middle of the objective.
void PlayerBaseTargetIndicator::OnMainObjectiveStartedEvent(Objective&)
{
    IsActive = false;
    _targetIndicator->SetObjectActive(false);
}

void PlayerBaseTargetIndicator::OnMainObjectiveCompletedEvent(Objective&)
{
    IsActive = true;
    _targetIndicator->SetObjectActive(true);
}

void PlayerBaseTargetIndicator::OnPlayerEnterBaseEvent()
{
    if (IsActive)
        _targetIndicator->SetObjectActive(true);
    // The target is updated even while the arrow is hidden, so that it points at the last used
    // base when the objective completes.
    _targetIndicator->SetTarget(_playerBaseOperations->GetLastUsedPlayerBaseOrDefault()->GetTransform());
}

void PlayerBaseTargetIndicator::OnCargoFullCheckEvent()
{
    AnimateColor();
    GetTransform()->SetLocalScale(m_ScaleChange);
}

void PlayerBaseTargetIndicator::AnimateColor()
{
    for (const Ref<Image>& image : m_ImagesToChangeColor) {
        // A repeated full event would otherwise leave two loops writing to the same image.
        Tween::KillOf(image);
        image->SetColor(_defaultColor);
        // The value runs from 0 to 1 and back, so with a duration of 2 the colours take 4 to
        // return to the start of the gradient. The image is captured by value, as the loop
        // variable is gone long before the tween ends.
        Tween::Value(image, 0, 1, m_ColorChangeDuration, [this, image](float at) {
            image->SetColor(m_CargoFullGradient.Evaluate(at));
        }).SetLoops(Forever, LoopType::Yoyo);
    }
}

void PlayerBaseTargetIndicator::OnCargoEmptiedEvent()
{
    ResetColors();
    Tween::KillOf(GetTransform());
    GetTransform()->SetLocalScale(1);
}

void PlayerBaseTargetIndicator::ResetColors()
{
    // The tween has to end before the colour is set, or its next step would paint over it.
    for (const Ref<Image>& image : m_ImagesToChangeColor) {
        Tween::KillOf(image);
        image->SetColor(_defaultColor);
    }
}

} // namespace Pelanor
