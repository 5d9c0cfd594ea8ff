#pragma once

#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/world/activators/Activator.h"
#include "game/world/activators/IntegerComparer.h"

namespace Pelanor {

class Currency;
class MainObjectiveEventSO;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
namespace Tutorials {
class ScriptableInteger;
}
using Tutorials::ScriptableInteger;

/// Compares the number of the current main objective.
class ActivatorBasedOnObjectiveNumber : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnObjectiveNumber, SceneObjectActivator)

public:
    bool CheckConditionLogic() override;
    /// Takes the number of the chosen objective.
    void ObjectiveEventSoChanged();

protected:
    void OnGameplaySceneLoaded() override;

private:
    void OnDestroy() override;
    void OnCreate() override;
    void OnObjectiveStarted(Objective&) { ProcessActivator(); }

    OptionalRef<MainObjectiveEventSO> m_MainObjectiveEventSo;
    int m_ObjectiveNumber = 0;
    IntegerComparer m_IntegerComparer;
};

/// Follows a saved value.
class ActivatorBasedOnSaveSystemKey : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnSaveSystemKey, SceneObjectActivator)

public:
    bool CheckConditionLogic() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnValueChanged();

public:
    void Validate(Problems& problems) const override;

private:
    std::shared_ptr<SaveSystemKeyComparer> m_SaveKeyComparer;
    /// After its first success the condition reads false.
    bool m_FirstTimeOnly = false;
    bool m_ListenOnEvent = false;
    float m_EventActionDelay = 0;
    bool _alreadySuccessful = false;
};

/// Compares the experience balance, until the condition first holds.
class ActivatorBasedOnXP : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnXP, SceneObjectActivator)

public:
    bool CheckConditionLogic() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnXpChanged();

    OptionalRef<ScriptableInteger> m_RequiredXp;
    IntegerComparer m_IntegerComparer;
    OptionalRef<Currency> _xpCurrency;
};

/// Compares the player's level, until the condition first holds.
class ActivatorBasedOnXPLevel : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnXPLevel, SceneObjectActivator)

public:
    bool CheckConditionLogic() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnLevelledUp();

    int m_XPLevel = 0;
    IntegerComparer m_IntegerComparer;
    OptionalRef<Currency> _xp;
    OptionalRef<UserLevelsData> _playerUsersLevelData;
};

/// Moves an object to another place once a saved value says so, and never back.
class MovePositionBasedOnSaveSystemKey : public Component {
    ENGINE_TYPE(MovePositionBasedOnSaveSystemKey, Component)

public:
    void ProcessMoveLogic();

private:
    void Start() override;
    void OnDestroy() override;
    void OnGameplaySceneLoaded();
    void OnValueChanged();
    void Validate(Problems& problems) const override;

    int m_InitializationFrameDelay = 0;
    Ref<Transform> m_MoveObject;
    Ref<Transform> m_MoveTo;
    std::shared_ptr<SaveSystemKeyComparer> m_SaveKeyComparer;
    bool m_ListenOnEvent = false;
    float m_EventActionDelay = 0;
    RestartingCall _delayed;
};

} // namespace Pelanor
