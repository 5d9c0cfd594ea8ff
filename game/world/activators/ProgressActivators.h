#pragma once

#include "game/world/activators/Activator.h"
#include "game/world/activators/IntegerComparer.h"

namespace Pelanor {

class MainObjectiveEventSO;
class SaveSystemKeyComparer;
class ScriptableInteger;

/// Compares the number of the current main objective.
class ActivatorBasedOnObjectiveNumber : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnObjectiveNumber, SceneObjectActivator)

    bool CheckConditionLogic() override;
    void OnGameplaySceneLoaded() override;

    /// When set, its number counts instead of `m_ObjectiveNumber`.
    OptionalRef<MainObjectiveEventSO> m_MainObjectiveEventSo;
    int m_ObjectiveNumber = 0;
    IntegerComparer m_IntegerComparer;
};

/// Follows a saved value.
class ActivatorBasedOnSaveSystemKey : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnSaveSystemKey, SceneObjectActivator)

    void Start() override;
    bool CheckConditionLogic() override;
    void Validate(Problems& problems) const override;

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

    void Start() override;
    bool CheckConditionLogic() override;
    void OnXpChanged();

    Ref<ScriptableInteger> m_RequiredXp;
    IntegerComparer m_IntegerComparer;
};

/// Compares the player's level, until the condition first holds.
class ActivatorBasedOnXPLevel : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnXPLevel, SceneObjectActivator)

    void Start() override;
    bool CheckConditionLogic() override;
    void OnLevelledUp();

    int m_XPLevel = 0;
    IntegerComparer m_IntegerComparer;
};

/// Moves an object to another place once a saved value says so, and never back.
class MovePositionBasedOnSaveSystemKey : public Component {
    ENGINE_TYPE(MovePositionBasedOnSaveSystemKey, Component)

    void Start() override;
    void ProcessMoveLogic();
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
