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
         m_AlertedSpeed, m_TurnSpeed, XP, DroppableItemList);

namespace {

bool AffinitiesAreOn() { return ItemCollection::Instance->IsDamageAffinityEnabled(); }
const ItemIconProvider& Icons() { return *ItemCollection::Instance->ItemCharacteristicsIconProvider; }
const LocalizationStatFields& Words() { return LocalizationManager::Instance->StatFields; }

} // namespace

std::string DamageAffinity::GetDescription() const
{
    const std::string label = Icons().GetDamageTypeLabel(m_DamageType);
    if (m_ValuePercent == -100)
        return label + ": " + Words().Immune.Get();
    if (m_ValuePercent == 0)
        return label + ": " + Words().Normal.Get();
    return fmt::format("{}: {:+}%", label, m_ValuePercent);
}

std::string DamageAffinity::GetDescriptionWithIcon() const
{
    return fmt::format("<sprite={}>{}", Icons().GetDamageTypeIconId(m_DamageType), GetDescription());
}

const DamageAffinity* EnemyEntityData::FindAffinity(DamageType type) const
{
    const auto found = std::ranges::find(m_DamageAffinities, type, &DamageAffinity::m_DamageType);
    return found != m_DamageAffinities.end() && AffinitiesAreOn() ? &*found : nullptr;
}

float EnemyEntityData::GetDamageMultiplier(DamageType type) const
{
    const DamageAffinity* affinity = FindAffinity(type);
    return affinity ? std::max(0.0f, affinity->GetMultiplier()) : 1;
}

int EnemyEntityData::GetModifiedDamage(int amount, DamageType type) const
{
    return Numbers::RoundToInt(GetDamageMultiplier(type) * static_cast<float>(amount));
}

std::string EnemyEntityData::GetDescription(std::string text) const
{
    if (m_DamageAffinities.empty() || !AffinitiesAreOn())
        return text;
    if (!text.empty())
        text += "\n\n";
    text += "<color=#FFDF4F><b>" + Words().DamageAffinities.Get() + "</b></color>";
    for (const DamageAffinity& affinity : m_DamageAffinities)
        text += "\n" + affinity.GetDescriptionWithIcon();
    return Strings::TrimEnd(text);
}

int EnemyEntityData::GetCurrentProgressValue() const
{
    for (const auto& [kind, kills] : GameplayRecords::Instance->EnemyKillCountRecords)
        if (kind == this)
            return kills;
    Log::Error("Not Getting Recorded : {}", Name());
    return 0;
}

} // namespace Pelanor
