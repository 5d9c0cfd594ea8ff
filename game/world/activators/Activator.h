#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A delayed call that starts over when asked again, so that a burst of changes gives one call.
class RestartingCall {
public:
    /// Without a delay it calls at once.
    void Request(float seconds, const Action& action);

private:
    RoutineHandle _pending;
};

/// Calls once every scene of the level is there, and that many frames have passed.
void AfterGameplaySceneLoaded(int frames, const Action& action);

/// Changes the world when a condition on the player's progress holds. It saves nothing itself.
class Activator : public Component {
    ENGINE_TYPE(Activator, Component)

public:
    virtual bool CheckConditionLogic() = 0;
    virtual void ProcessActivator() = 0;

protected:
    void ProcessAfter(float seconds) { _delayed.Request(seconds, {this, &Activator::ProcessActivator}); }
    void AddClients(const std::vector<Ref<SceneObject>>& objects);
    static void Switch(const std::vector<Ref<SceneObject>>& objects, bool active);
    /// Every entry of a switched list must be set.
    static void ValidateList(Problems& problems, std::string_view name, const std::vector<Ref<SceneObject>>& objects);

private:
    RestartingCall _delayed;
};

/// Tells a developer which activator controls this object.
class ActivatorClient : public Component {
    ENGINE_TYPE(ActivatorClient, Component)

public:
    void SetActivator(Ref<Activator> activator) { _activator = activator; }
    Ref<Activator> GetActivator() const { return _activator; }

private:
    Ref<Activator> _activator;
};

/// Switches objects. The turn lists only ever move forward; the toggle lists follow the condition both ways.
class SceneObjectActivator : public Activator {
    ENGINE_TYPE(SceneObjectActivator, Activator)

public:
    void ProcessActivator() override;

    void Validate(Problems& problems) const override;

protected:
    void Start() override;
    virtual void OnGameplaySceneLoaded();
    void OnDestroy() override;

    int m_InitializationFrameDelay = 0;

private:
    std::vector<Ref<SceneObject>> m_TurnOnObject;
    std::vector<Ref<SceneObject>> m_TurnOffObject;
    std::vector<Ref<SceneObject>> m_ToggleActivationObject;
    std::vector<Ref<SceneObject>> m_ToggleDeActivationObject;
};

} // namespace Pelanor

namespace Pelanor {

class Currency;
class UserLevelsData;

/// The experience currency and the user-level table, as the level activators take them at their first frame.
void TakePlayerLevelSources(OptionalRef<Currency>& xp, OptionalRef<UserLevelsData>& playerUsersLevelData);
/// The tier of the experience balance plus one; none without the table or the currency.
std::optional<int> PlayerLevelOf(const OptionalRef<Currency>& xp,
                                 const OptionalRef<UserLevelsData>& playerUsersLevelData);

} // namespace Pelanor
