#pragma once

#include "engine/core/Json.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {

/// The game's singletons without any scene, and a look at what has reached the disk.
class DataTest : public ItemRulesTest {
protected:
    /// Empty for a key that the profile file lacks.
    static std::string OnDisk(const std::string& key)
    {
        const Json profile = Json::Parse(Files::Read(SaveSystem::GetPath()).value_or("{}")).value();
        return profile["dataItems"][key].AsString();
    }

    static Ref<Currency> Xp() { return CurrencyManager::Instance->XpCurrency; }
    static int Level() { return PlayerLevelManager::Instance->CurrentPlayerXPLevel(); }

    static int64_t XpToComplete(int level)
    {
        return PlayerLevelManager::Instance->PlayerLevelsData->GetDataAtTier(level - 1).m_CumulativeXpAmount;
    }

    static void RiseTo(int level) { Xp()->AddToAccount(XpToComplete(level - 1) - Xp()->CurrencyInAccount()); }

    /// Owns the test's subscriptions.
    Lifetime listener;
};

} // namespace Pelanor
