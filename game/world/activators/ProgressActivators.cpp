#include "game/world/activators/ProgressActivators.h"

#include "engine/content/Register.h"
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

void ActivatorBasedOnObjectiveNumber::OnGameplaySceneLoaded()
{
    SceneObjectActivator::OnGameplaySceneLoaded();
    if (ObjectiveManager::Instance)
        ObjectiveManager::Instance->OnObjectiveStarted.Subscribe(this, [this] { ProcessActivator(); });
}

bool ActivatorBasedOnObjectiveNumber::CheckConditionLogic()
{
    if (!ObjectiveManager::Instance)
        return false;
    const int wanted = m_MainObjectiveEventSo ? m_MainObjectiveEventSo->ObjectiveNumber() : m_ObjectiveNumber;
    return m_IntegerComparer.IsSuccessful(ObjectiveManager::Instance->CurrentObjectiveNumber(), wanted);
}

void ActivatorBasedOnSaveSystemKey::Start()
{
    SceneObjectActivator::Start();
    if (m_ListenOnEvent)
        m_SaveKeyComparer->SetOnValueChanged({this, [this] { ProcessAfter(m_EventActionDelay); }});
}

bool ActivatorBasedOnSaveSystemKey::CheckConditionLogic()
{
    if (m_FirstTimeOnly && _alreadySuccessful)
        return false;
    _alreadySuccessful = m_SaveKeyComparer->IsSuccessful();
    return _alreadySuccessful;
}

void ActivatorBasedOnSaveSystemKey::Validate(Problems& problems) const
{
    if (!m_SaveKeyComparer)
        problems.Error("m_SaveKeyComparer is not set");
}

void ActivatorBasedOnXP::Start()
{
    SceneObjectActivator::Start();
    const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
    if (xp && !CheckConditionLogic())
        xp->Update.Subscribe(this, &ActivatorBasedOnXP::OnXpChanged);
}

bool ActivatorBasedOnXP::CheckConditionLogic()
{
    const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
    return xp && m_IntegerComparer.IsSuccessful(xp->CurrencyInAccount(), m_RequiredXp->Value());
}

void ActivatorBasedOnXP::OnXpChanged()
{
    if (CheckConditionLogic())
        CurrencyManager::Instance->XpCurrency->Update.UnsubscribeAll(this);
    ProcessActivator();
}

void ActivatorBasedOnXPLevel::Start()
{
    SceneObjectActivator::Start();
    if (!CheckConditionLogic())
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &ActivatorBasedOnXPLevel::OnLevelledUp);
}

bool ActivatorBasedOnXPLevel::CheckConditionLogic()
{
    const std::optional<int> level = PlayerLevel();
    return level && m_IntegerComparer.IsSuccessful(*level, m_XPLevel);
}

void ActivatorBasedOnXPLevel::OnLevelledUp()
{
    if (CheckConditionLogic())
        PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
    ProcessActivator();
}

void MovePositionBasedOnSaveSystemKey::Start()
{
    const Action process{this, &MovePositionBasedOnSaveSystemKey::ProcessMoveLogic};
    AfterGameplaySceneLoaded(m_InitializationFrameDelay, process);
    if (m_ListenOnEvent)
        m_SaveKeyComparer->SetOnValueChanged(
            {this, [this, process] { _delayed.Request(m_EventActionDelay, process); }});
}

void MovePositionBasedOnSaveSystemKey::ProcessMoveLogic()
{
    if (m_SaveKeyComparer->IsSuccessful())
        m_MoveObject->SetPose(m_MoveTo->Position(), m_MoveTo->Rotation());
}

void MovePositionBasedOnSaveSystemKey::Validate(Problems& problems) const
{
    if (!m_SaveKeyComparer)
        problems.Error("m_SaveKeyComparer is not set");
}

} // namespace Pelanor
