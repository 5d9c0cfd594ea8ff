/*
 * Checks conditions on the player's progress (objective number, saved value, experience, level)
 * and checks them again when their source raises an event. The activators supply
 * CheckConditionLogic and call the inherited ProcessActivator or ProcessAfter from their event
 * handlers. The mover is a plain Component instead, so it waits for the gameplay scene and delays
 * its work by itself. Handlers are bound to this, which is why each OnDestroy detaches them.
 */
#include "game/world/activators/ProgressActivators.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKeyComparer.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/tutorials/ScriptableInteger.h"

namespace Pelanor {

REGISTER(ActivatorBasedOnObjectiveNumber, m_MainObjectiveEventSo, m_ObjectiveNumber, m_IntegerComparer);
REGISTER(ActivatorBasedOnSaveSystemKey, m_SaveKeyComparer, m_FirstTimeOnly, m_ListenOnEvent, m_EventActionDelay);
REGISTER(ActivatorBasedOnXP, m_RequiredXp, m_IntegerComparer);
REGISTER(ActivatorBasedOnXPLevel, m_XPLevel, m_IntegerComparer);
REGISTER(MovePositionBasedOnSaveSystemKey, m_InitializationFrameDelay, m_MoveObject, m_MoveTo, m_SaveKeyComparer,
         m_ListenOnEvent, m_EventActionDelay);

void ActivatorBasedOnObjectiveNumber::ObjectiveEventSoChanged()
{
    // With no event chosen, the number already in m_ObjectiveNumber stands.
    if (m_MainObjectiveEventSo)
        m_ObjectiveNumber = m_MainObjectiveEventSo->ObjectiveNumber();
}

// The chosen event names the objective; without an editor its number is copied as the activator comes in.
void ActivatorBasedOnObjectiveNumber::OnCreate() { ObjectiveEventSoChanged(); }

void ActivatorBasedOnObjectiveNumber::OnGameplaySceneLoaded()
{
    SceneObjectActivator::OnGameplaySceneLoaded();
    if (ObjectiveManager::Instance)
        ObjectiveManager::Instance->OnObjectiveStarted.Subscribe(this,
                                                                 &ActivatorBasedOnObjectiveNumber::OnObjectiveStarted);
}

void ActivatorBasedOnObjectiveNumber::OnDestroy()
{
    SceneObjectActivator::OnDestroy();
    if (ObjectiveManager::Instance)
        ObjectiveManager::Instance->OnObjectiveStarted.Unsubscribe(
            this, &ActivatorBasedOnObjectiveNumber::OnObjectiveStarted);
}

bool ActivatorBasedOnObjectiveNumber::CheckConditionLogic()
{
    // Without a manager the condition is false under every operator, LessThan included.
    if (!ObjectiveManager::Instance)
        return false;
    // The index counts from zero and m_ObjectiveNumber from one: index 2 is compared as 3, so
    // Equal with 3 holds.
    return m_IntegerComparer.IsSuccessful(ObjectiveManager::Instance->CurrentObjectiveIndex + 1, m_ObjectiveNumber);
}

void ActivatorBasedOnSaveSystemKey::Start()
{
    SceneObjectActivator::Start();
    if (m_ListenOnEvent)
        m_SaveKeyComparer->SetOnValueChanged({this, &ActivatorBasedOnSaveSystemKey::OnValueChanged});
}

void ActivatorBasedOnSaveSystemKey::OnDestroy()
{
    SceneObjectActivator::OnDestroy();
    // Guarded by the same flag as in Start, so the flag must not change in between or the handler
    // stays attached.
    if (m_ListenOnEvent)
        m_SaveKeyComparer->RemoveOnValueChanged({this, &ActivatorBasedOnSaveSystemKey::OnValueChanged});
}

void ActivatorBasedOnSaveSystemKey::OnValueChanged() { ProcessAfter(m_EventActionDelay); }

bool ActivatorBasedOnSaveSystemKey::CheckConditionLogic()
{
    // Asking has a side effect: a success is remembered, and with m_FirstTimeOnly the next call
    // returns false even if the saved value still matches. A call made just to look would use up
    // that one success.
    if (m_FirstTimeOnly && _alreadySuccessful)
        return false;
    _alreadySuccessful = m_SaveKeyComparer->IsSuccessful();
    return _alreadySuccessful;
}

void ActivatorBasedOnSaveSystemKey::Validate(Problems& problems) const
{
    Base::Validate(problems);
    // CheckConditionLogic dereferences the comparer without a test, so an unset one has to be
    // reported here.
    if (!m_SaveKeyComparer)
        problems.Error("m_SaveKeyComparer is not set");
}

void ActivatorBasedOnXP::Start()
{
    // Fetched before the base Start, so that a check made from there already sees the currency;
    // while it is null the condition is false.
    _xpCurrency = CurrencyManager::Instance ? CurrencyManager::Instance->XpCurrency : nullptr;
    SceneObjectActivator::Start();
    // If the condition holds already, nothing is subscribed, and later changes of the balance go
    // unnoticed here.
    if (_xpCurrency && !CheckConditionLogic())
        _xpCurrency->Update.Subscribe(this, &ActivatorBasedOnXP::OnXpChanged);
}

void ActivatorBasedOnXP::OnDestroy()
{
    SceneObjectActivator::OnDestroy();
    if (_xpCurrency)
        _xpCurrency->Update.Unsubscribe(this, &ActivatorBasedOnXP::OnXpChanged);
}

bool ActivatorBasedOnXP::CheckConditionLogic()
{
    return _xpCurrency &&
           m_IntegerComparer.IsSuccessful(_xpCurrency->CurrencyInAccount(), ScriptableInteger::ValueOf(m_RequiredXp));
}

void ActivatorBasedOnXP::OnXpChanged()
{
    // The first success ends the listening, but ProcessActivator still runs for it, as it does for
    // changes that fail. With 100 required and GreaterThanOrEqualTo, a balance of 90 keeps
    // listening and 120 detaches.
    if (CheckConditionLogic())
        _xpCurrency->Update.Unsubscribe(this, &ActivatorBasedOnXP::OnXpChanged);
    ProcessActivator();
}

void ActivatorBasedOnXPLevel::Start()
{
    // Fills the two references that PlayerLevelOf reads, so it has to come before any check.
    TakePlayerLevelSources(_xp, _playerUsersLevelData);
    SceneObjectActivator::Start();
    if (!CheckConditionLogic())
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &ActivatorBasedOnXPLevel::OnLevelledUp);
}

void ActivatorBasedOnXPLevel::OnDestroy()
{
    SceneObjectActivator::OnDestroy();
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &ActivatorBasedOnXPLevel::OnLevelledUp);
}

bool ActivatorBasedOnXPLevel::CheckConditionLogic()
{
    const std::optional<int> level = PlayerLevelOf(_xp, _playerUsersLevelData);
    // A level that cannot be determined fails the condition whatever the operator.
    return level && m_IntegerComparer.IsSuccessful(*level, m_XPLevel);
}

void ActivatorBasedOnXPLevel::OnLevelledUp()
{
    if (CheckConditionLogic())
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &ActivatorBasedOnXPLevel::OnLevelledUp);
    ProcessActivator();
}

void MovePositionBasedOnSaveSystemKey::Start()
{
    LevelController::OnGameplaySceneLoaded.Subscribe(this, &MovePositionBasedOnSaveSystemKey::OnGameplaySceneLoaded);
    // A scene that loaded before this Start is handled by calling the handler directly, since its
    // event may have passed already.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        OnGameplaySceneLoaded();
    if (m_ListenOnEvent)
        m_SaveKeyComparer->SetOnValueChanged({this, &MovePositionBasedOnSaveSystemKey::OnValueChanged});
}

void MovePositionBasedOnSaveSystemKey::OnDestroy()
{
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &MovePositionBasedOnSaveSystemKey::OnGameplaySceneLoaded);
    if (m_ListenOnEvent)
        m_SaveKeyComparer->RemoveOnValueChanged({this, &MovePositionBasedOnSaveSystemKey::OnValueChanged});
}

void MovePositionBasedOnSaveSystemKey::OnGameplaySceneLoaded()
{
    // Detaching on the first call keeps a later scene load from scheduling the start-up move
    // again.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &MovePositionBasedOnSaveSystemKey::OnGameplaySceneLoaded);
    // Zero or a negative delay moves at once; 2 waits two frames.
    if (m_InitializationFrameDelay < 1)
        ProcessMoveLogic();
    else
        CallAfterFrames(m_InitializationFrameDelay, &MovePositionBasedOnSaveSystemKey::ProcessMoveLogic);
}

void MovePositionBasedOnSaveSystemKey::OnValueChanged()
{
    _delayed.Request(m_EventActionDelay, {this, &MovePositionBasedOnSaveSystemKey::ProcessMoveLogic});
}

void MovePositionBasedOnSaveSystemKey::ProcessMoveLogic()
{
    // The condition is read when the delay has run out, not when it was requested, so a value that
    // has changed back by then moves nothing.
    if (m_SaveKeyComparer->IsSuccessful())
        m_MoveObject->SetPose(m_MoveTo->Position(), m_MoveTo->Rotation());
}

void MovePositionBasedOnSaveSystemKey::Validate(Problems& problems) const
{
    if (!m_SaveKeyComparer)
        problems.Error("m_SaveKeyComparer is not set");
}

} // namespace Pelanor
