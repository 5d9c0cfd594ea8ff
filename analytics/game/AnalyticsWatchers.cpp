// Components that only listen to the game, and that no code refers to.

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "sdk/core/User.h"

namespace Pelanor::Analytics {

/// Keeps the level and stages of the SDK's user record in step with the game.
class OrvantaUserFieldUpdator : public Component {
    ENGINE_TYPE(OrvantaUserFieldUpdator, Component)

    void Start() override
    {
        // If the scene is already loaded, its event has passed and waiting for it would leave the
        // areas unwatched.
        if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
            WatchAreas();
        else
            LevelController::OnGameplaySceneLoaded.Subscribe(this, &Self::OnGameplaySceneLoaded);
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &Self::UpdateLevelAndStage);
    }

    void OnDestroy() override
    {
        LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &Self::OnGameplaySceneLoaded);
        // On shutdown the managers may be destroyed before this component, so each is checked
        // before it is touched.
        if (PlayerLevelManager::Instance)
            PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &Self::UpdateLevelAndStage);
        if (AreaDetectorManager::Instance)
            AreaDetectorManager::Instance->OnAreaChanged.Unsubscribe(this, &Self::UpdateCurrentStage);
    }

    void OnGameplaySceneLoaded()
    {
        // Handles the first load only; staying subscribed would add another area subscription on
        // every later load.
        LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &Self::OnGameplaySceneLoaded);
        WatchAreas();
        // The subscriptions report only later changes, so the present level and stages are written
        // once here.
        UpdateLevelAndStage();
        UpdateCurrentStage();
    }

    void WatchAreas()
    {
        if (AreaDetectorManager::Instance)
            AreaDetectorManager::Instance->OnAreaChanged.Subscribe(this, &Self::UpdateCurrentStage);
    }

    void UpdateLevelAndStage()
    {
        // The stage is the furthest area unlocked, while UpdateCurrentStage sends the area the
        // player stands in; the two differ when the player walks back.
        Orvanta::User::SetLevel(PlayerLevelManager::Instance->CurrentPlayerXPLevel());
        Orvanta::User::SetStage(AreaManager::Instance->GetLatestUnlockedAreaNumber());
    }

    void UpdateCurrentStage()
    {
        // Without an area detector the player counts as being in area 1.
        Orvanta::User::SetCurStage(AreaDetectorManager::Instance ? AreaDetectorManager::Instance->CurrentArea.AreaNumber
                                                                 : 1);
    }
};

/// Reports every gain of a trinket.
class RareItemEarningTracker : public Component {
    ENGINE_TYPE(RareItemEarningTracker, Component)

    void Start() override
    {
        for (const Ref<Currency>& currency : CurrencyManager::Instance->Currencies()) {
            if (currency->CurrencyType != CurrencyType::Trinkets)
                continue;
            // The handler receives only the two balances, so it keeps its own reference to the
            // currency they belong to.
            currency->CurrencyInAccountUpdated.Subscribe(this, [currency](int64_t previous, int64_t current) {
                // Spending is ignored: going from 10 to 13 reports 3, going from 13 to 10 reports
                // nothing.
                if (current > previous)
                    CurrencyIncreased(currency, current - previous);
            });
        }
    }

    static void CurrencyIncreased(Ref<Currency> currency, int64_t addition)
    {
        AnalyticsController::SendRareItemTrackEvent(currency, AnalyticsController::RareItemTrackState::Earning,
                                                    addition, "_");
    }
};

REGISTER(OrvantaUserFieldUpdator);
REGISTER(RareItemEarningTracker);

} // namespace Pelanor::Analytics
