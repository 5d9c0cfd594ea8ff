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

std::optional<int> Activator::PlayerLevel()
{
    const Ref<UserLevelsData> table = LevelController::Instance ? LevelController::Instance->UsersLevelData() : nullptr;
    const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
    if (!table || !xp)
        return {};
    return table->GetCurrentTier(xp->CurrencyInAccount()) + 1;
}

void SceneObjectActivator::Start()
{
    for (const auto* list : {&m_TurnOnObject, &m_TurnOffObject, &m_ToggleActivationObject, &m_ToggleDeActivationObject})
        AddClients(*list);
    LevelController::WhenGameplaySceneLoaded({this, &SceneObjectActivator::OnGameplaySceneLoaded});
}

void SceneObjectActivator::OnGameplaySceneLoaded()
{
    AfterGameplaySceneLoaded(m_InitializationFrameDelay, {this, &SceneObjectActivator::ProcessActivator});
}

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
