#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/data/stats/StatsType.h"
#include "game/items/perks/RarityPerksData.h"

namespace Pelanor {

class BaseRarityPerk;

using RarityPerkCollection = PersistedReferenceDictionary<RarityPerkType, BaseRarityPerk>;

/// The definition of each type of perk.
class RarityPerksManager : public ScriptableSingletonBase<RarityPerksManager> {
    ENGINE_TYPE(RarityPerksManager, Asset)

public:
    /// Both are null for a type without an entry.
    const BaseRarityPerk* GetRarityPerk(RarityPerkType type) const { return m_Collection.ValueOr(type).get(); }
    bool HasRarityInCollection(RarityPerkType type) const { return m_Collection.contains(type); }
    const Type* GetPerkDrawer(RarityPerkType type) const;
    static bool IsRarityPerkTypeAndStatTypeSame(RarityPerkType perk, StatsType stat);

private:
    RarityPerkCollection m_Collection;
};

} // namespace Pelanor
