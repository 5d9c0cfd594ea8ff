/*
 * Turns an enemy kind's authored affinities into damage factors and into rich text for the player,
 * and looks up how many of that kind have been killed. Damage goes through FindAffinity, which
 * ignores the affinities while the switch on ItemCollection is off; the description asks the same
 * switch itself. The switch, the icons and the words are read from singletons at the moment of
 * each call, so those must exist before any of this runs.
 */
#include "game/enemies/data/EnemyEntityData.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"

namespace Pelanor {

REGISTER(EnemyEntityData, m_EnemyName, LocalizedEnemyName, LocalizedEnemyDescription, m_IsBossEntity, m_Icon,
         m_FullIcon, m_Description, m_DiscoveryRewardTier, m_Health, m_HealthGeneration, m_AttackInterval, m_Damage,
         m_AttackRange, m_DamageAffinities, m_AdditionalRangeForAttackStart, m_AttackHitGraceRange, m_NormalSpeed,
         m_AlertedSpeed, m_TurnSpeed, XP, DroppableItemList, ShowDiscoveryRewardTierGuide);

// The literals are joined into one string, so each line has to bring its own line break; the last
// needs none.
const std::string_view EnemyEntityData::EnemyDiscoveryRewardTierGuide =
    "Choose the discovery reward tier by threat first, then by rarity.\n"
    "Threat is judged by behaviour, not by the damage number: kinds that flee, hide or stay passive are prey (tiers 1 "
    "to 4); kinds that chase, attack, strike back or shoot at the crab are predators (tiers 5 to 8).\n"
    "Rarity is the number of spawns at one time summed over all the kind's zones, its respawn time considered: 6 or "
    "more is common, 3 to 5 a group, 1 or 2 solitary or sparse, 1 with a long respawn or a zone of its own special.\n"
    "QuestEnemy (-1): only used by quests or events; not listed in the diary.\n"
    "EnemyTier1 (0): common prey: passive, regular spawn, many slots.\n"
    "EnemyTier2 (10): uncommon prey: fewer slots or sturdier.\n"
    "EnemyTier3 (20): rare prey: timed or solitary spawn.\n"
    "EnemyTier4 (30): trophy prey: very rare or a premium catch.\n"
    "EnemyTier5 (40): common predator: chases, attacks, strikes back or shoots at the crab; regular spawn.\n"
    "EnemyTier6 (50): notable predator: timed or solitary.\n"
    "EnemyTier7 (60): rare predator: timed single spawn or long respawn.\n"
    "EnemyTier8 (70): elite predator: the deadliest that is not a boss.\n"
    "EnemyTier9 (80): mini-boss: a secondary or multi-part encounter.\n"
    "EnemyTier10 (90): the headline boss of an area (with m_IsBossEntity set).\n"
    "ItemTier1 (500): for items, never for enemies.\n"
    "Richer and rarer tiers should pay more.";

void EnemyEntityData::ShowDiscoveryRewardTierGuide() { Log::Info("{}", EnemyDiscoveryRewardTierGuide); }

namespace {

bool AffinitiesAreOn() { return ItemCollection::Instance->IsDamageAffinityEnabled(); }
const ItemIconProvider& Icons() { return *ItemCollection::Instance->ItemCharacteristicsIconProvider; }
const LocalizationStatFields& Words() { return LocalizationManager::Instance->StatFields; }

} // namespace

// The percentage picks the wording: -100 and 0 have words of their own, and other values are
// printed as numbers.
std::string DamageAffinity::GetDescription() const
{
    const std::string label = Icons().GetDamageTypeLabel(m_DamageType);
    if (m_ValuePercent == -100)
        return label + ": " + Words().Immune.Get();
    if (m_ValuePercent == 0)
        return label + ": " + Words().Normal.Get();
    // The plus in the format forces a sign on gains too, so 25 reads "+25%" and -50 reads "-50%".
    return fmt::format("{}: {:+}%", label, m_ValuePercent);
}

std::string DamageAffinity::GetDescriptionWithIcon() const
{
    return fmt::format("<sprite={}>{}", Icons().GetDamageTypeIconId(m_DamageType), GetDescription());
}

// Returns a pointer into m_DamageAffinities, good only until that list changes. If a type is
// listed twice, the first entry wins. Null means either no entry or affinities switched off, and
// callers treat both alike.
const DamageAffinity* EnemyEntityData::FindAffinity(DamageType type) const
{
    const auto found = std::ranges::find(m_DamageAffinities, type, &DamageAffinity::m_DamageType);
    return found != m_DamageAffinities.end() && AffinitiesAreOn() ? &*found : nullptr;
}

// Without an affinity the factor is 1. A value of 50 gives 1.5 and -100 gives 0; -150 would give
// -0.5, which the clamp raises to 0 so that a hit never turns into negative damage.
float EnemyEntityData::GetDamageMultiplier(DamageType type) const
{
    const DamageAffinity* affinity = FindAffinity(type);
    return affinity ? std::max(0.0f, affinity->GetMultiplier()) : 1;
}

// Rounds to a whole number: 10 damage at 33 percent is 13.3 and becomes 13. There is no lower
// limit of 1, so a weak hit on a resistant enemy can come to 0.
int EnemyEntityData::GetModifiedDamage(int amount, DamageType type) const
{
    return Numbers::RoundToInt(GetDamageMultiplier(type) * static_cast<float>(amount));
}

std::string EnemyEntityData::GetDescription(std::string text) const
{
    if (m_DamageAffinities.empty() || !AffinitiesAreOn())
        return text;
    // The blank line only separates; with no text before it, the heading comes first.
    if (!text.empty())
        text += "\n\n";
    text += "<color=#FFDF4F><b>" + Words().DamageAffinities.Get() + "</b></color>";
    for (const DamageAffinity& affinity : m_DamageAffinities)
        text += "\n" + affinity.GetDescriptionWithIcon();
    return Strings::TrimEnd(text);
}

// Searches the records one by one and matches the asset itself, not its name. A kind without an
// entry is logged as an error and counts as 0 kills.
int EnemyEntityData::GetCurrentProgressValue() const
{
    for (const auto& [kind, kills] : GameplayRecords::Instance->EnemyKillCountRecords)
        if (kind == this)
            return kills;
    Log::Error("Not Getting Recorded : {}", Name());
    return 0;
}

} // namespace Pelanor
