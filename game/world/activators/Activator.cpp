/*
 * Switches scene objects on or off by a condition that subclasses supply, once the gameplay scene
 * has loaded. SceneObjectActivator marks the objects it controls, waits for the load and an
 * optional number of frames, then applies its four lists in ProcessActivator. The free functions
 * give other activators the same wait and the player's level, and RestartingCall merges repeated
 * requests.
 */
#include "game/world/activators/Activator.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/UserLevelsData.h"

namespace Pelanor {

REGISTER(Activator);
REGISTER(ActivatorClient);
REGISTER(SceneObjectActivator, m_InitializationFrameDelay, m_TurnOnObject, m_TurnOffObject, m_ToggleActivationObject,
         m_ToggleDeActivationObject);

void RestartingCall::Request(float seconds, const Action& action)
{
    // Stopped even when the new call runs at once, so an older request cannot fire afterwards.
    // Asked for 0.5 seconds at time 0 and again at 0.3, the action runs once, at 0.8.
    _pending.Stop();
    if (seconds > 0)
        _pending = Routines::CallAfter(seconds, action);
    else
        action();
}

void AfterGameplaySceneLoaded(int frames, const Action& action)
{
    if (frames < 1)
        return LevelController::WhenGameplaySceneLoaded(action);
    // The frames are counted from the load, not from this call. The outer wait takes the action's
    // own owner, so both stages are tied to the same object.
    LevelController::WhenGameplaySceneLoaded(
        {action.GetOwner(), [frames, action] { Routines::CallAfterFrames(frames, action); }});
}

void Activator::AddClients(const std::vector<Ref<SceneObject>>& objects)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->AddComponent<ActivatorClient>()->SetActivator(this);
        else
            Log::Warning("[Activator] {} lists an object that is gone.", Path());
    }
}

void Activator::Switch(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(active);
}

// Gives one error per list, however many entries are empty.
void Activator::ValidateList(Problems& problems, std::string_view name, const std::vector<Ref<SceneObject>>& objects)
{
    if (std::ranges::find(objects, nullptr) != objects.end())
        problems.Error("{} has an empty entry", name);
}

// Both are overwritten, and each becomes null when its manager does not exist yet. PlayerLevelOf
// then gives no level.
void TakePlayerLevelSources(OptionalRef<Currency>& xp, OptionalRef<UserLevelsData>& playerUsersLevelData)
{
    xp = CurrencyManager::Instance ? CurrencyManager::Instance->XpCurrency : nullptr;
    playerUsersLevelData = LevelController::Instance ? LevelController::Instance->UsersLevelData() : nullptr;
}

std::optional<int> PlayerLevelOf(const OptionalRef<Currency>& xp,
                                 const OptionalRef<UserLevelsData>& playerUsersLevelData)
{
    if (!playerUsersLevelData || !xp)
        return {};
    // Tiers count from 0 and levels from 1, so tier 0 is level 1.
    return playerUsersLevelData->GetCurrentTier(xp->CurrencyInAccount()) + 1;
}

void SceneObjectActivator::Validate(Problems& problems) const
{
    Base::Validate(problems);
    ValidateList(problems, "m_TurnOnObject", m_TurnOnObject);
    ValidateList(problems, "m_TurnOffObject", m_TurnOffObject);
    ValidateList(problems, "m_ToggleActivationObject", m_ToggleActivationObject);
    ValidateList(problems, "m_ToggleDeActivationObject", m_ToggleDeActivationObject);
}

void SceneObjectActivator::Start()
{
    for (const auto* list : {&m_TurnOnObject, &m_TurnOffObject, &m_ToggleActivationObject, &m_ToggleDeActivationObject})
        AddClients(*list);
    LevelController::OnGameplaySceneLoaded.Subscribe(this, &SceneObjectActivator::OnGameplaySceneLoaded);
    // The event will not come for a scene that has already loaded, so that case is handled
    // directly.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        OnGameplaySceneLoaded();
}

void SceneObjectActivator::OnGameplaySceneLoaded()
{
    // Unsubscribing first makes this a single run; a later load does not start it again.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &SceneObjectActivator::OnGameplaySceneLoaded);
    if (m_InitializationFrameDelay < 1)
        ProcessActivator();
    else
        CallAfterFrames(m_InitializationFrameDelay, &SceneObjectActivator::ProcessActivator);
}

void SceneObjectActivator::OnDestroy()
{
    // The object may be destroyed while it still waits for the load.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &SceneObjectActivator::OnGameplaySceneLoaded);
}

// When the condition fails, the turn lists are left alone, so what they did earlier stays. Later
// switches win: with the condition met, an object on both m_TurnOnObject and
// m_ToggleDeActivationObject ends up off. Nothing here watches the condition, so a change in it
// needs another call.
void SceneObjectActivator::ProcessActivator()
{
    if (CheckConditionLogic()) {
        Switch(m_TurnOnObject, true);
        Switch(m_TurnOffObject, false);
        Switch(m_ToggleActivationObject, true);
        Switch(m_ToggleDeActivationObject, false);
    } else {
        Switch(m_ToggleDeActivationObject, true);
        Switch(m_ToggleActivationObject, false);
    }
}

} // namespace Pelanor
