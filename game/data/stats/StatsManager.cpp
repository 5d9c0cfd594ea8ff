/*
 * Works out the player's stats from upgrade sources, equipment, boosters, blessings and the
 * chapter. Initialize subscribes to events that can change a stat, and these lead to
 * CalculateStats, which rebuilds the whole table rather than patching it. The groups of stats are
 * filled first, then the chapter's modifiers change them, then the score is taken and listeners
 * are told. Percentage stats are stored as fractions while boosts stay in percent, so readers must
 * know which kind they hold.
 */
#include "game/data/stats/StatsManager.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Type.h"
#include "engine/ui/Sprite.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/ChapterLevel.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"
#include "game/data/upgrades/PowerUpData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/world/boosters/StatBoostManager.h"

namespace Pelanor {

REGISTER(StatsManager, m_BonusAttackData, m_BonusExpData, m_BonusResourceData, m_BlessingAttack, m_BlessingStorage,
         m_BlessingMovement, m_OverallStatModifiers, m_StatMaxPercentCaps, m_CustomStatDisplayData);

namespace {

using enum StatsType;

using Items = std::span<const OwnedItem>;

// Gives 0 for no items; entries are dereferenced, so the list must not hold empty ones.
float SumOverEquipment(Items items, auto valueOf)
{
    float sum = 0;
    for (const OwnedItem& item : items)
        sum += valueOf(*item);
    return sum;
}

float EffectValue(const ItemRuntimeData& item, ItemEffects effect)
{
    return item.ItemDataReference->m_ItemEffect == effect ? item.GetCurrentValue() : 0;
}

// Stays in percent, unlike ItemBonus and WeaponBonus, which divide by 100.
float RarityBonus(Items items, StatsType type)
{
    return SumOverEquipment(items,
                            [=](const ItemRuntimeData& item) { return item.GetStatBonusFromRarity(type, true); });
}

/// What the equipment adds by effect and by perk, in hundredths.
float ItemBonus(Items items, StatsType type, ItemEffects effect)
{
    return SumOverEquipment(items,
                            [=](const ItemRuntimeData& item) {
                                return EffectValue(item, effect) + item.GetStatBonusFromRarity(type, true);
                            }) /
           100;
}

float WeaponBonus(Items items)
{
    return SumOverEquipment(items,
                            [](const ItemRuntimeData& item) {
                                return EffectValue(item, ItemEffects::WEAPON_ATTACK) +
                                       item.GetRarityPerkSingleValue(RarityPerkType::WeaponDamageBonus, true);
                            }) /
           100;
}

// Rounds up the bonus, not the total: 105 with a fraction of 0.1 gains 11 and becomes 116.
float WithRoundedBonus(float value, float fraction) { return value + std::ceil(value * fraction); }

std::string Decimal(float value) { return Format::Number(value, "0.####"); }

/// An asset's own name, else the kind of source.
std::string SourceName(const Ref<IGlobalStatSource>& source)
{
    if (const Ref<Asset> asset = source.As<Asset>())
        return std::string(asset->Name());
    const IGlobalStatSource& kind = *source;
    const std::string dotted = DottedName(typeid(kind));
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    return dotted.substr(dotted.rfind('.') + 1);
}

} // namespace

void StatsManager::OnSingletonEnabled()
{
    Initialize();
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

void StatsManager::Initialize()
{
    const auto recalculate = [this](auto&&...) { CalculateStats(); };
    _itemEquipmentSystem = &ItemInventory::Instance->m_EquipmentSystem;
    _itemEquipmentSystem->EquipEvent.Subscribe(this, recalculate);
    // The list is stored once here; a source that appears later is neither heard nor counted until
    // the next Initialize.
    _statSources = AllUpgradeStatDataHolder::Instance->GetStatSources();
    for (const Ref<IGlobalStatSource>& source : _statSources)
        source->SubscribeStatChanged({this, &StatsManager::OnStatUpgraded});
    const Ref<PowerUpData> powerUps[] = {m_BonusAttackData, m_BonusExpData, m_BonusResourceData};
    for (const Ref<PowerUpData>& powerUp : powerUps)
        powerUp->OnTierUpgradeEvent.Subscribe(this, recalculate);
    // Loading comes after all three subscriptions, so a tier event raised by it is not missed.
    for (const Ref<PowerUpData>& powerUp : powerUps)
        powerUp->LoadData();
    ItemInventory::Instance->ItemUpgradedEvent.Subscribe(this, recalculate);
    // A merge or a reset changes an equipped item's rarity or level without an upgrade; the stats would stay stale.
    ItemInventory::Instance->ItemChangedEvent.Subscribe(this, recalculate);
    StatBoostManager::OnStatBoosterUpdated.Subscribe(this, recalculate);
    BlessingManager::OnStatBlessingItemUpdated.Subscribe(this, recalculate);
    LevelManager::Instance->OnChapterLoaded.Subscribe(this, recalculate);
    CalculateStats();
}

void StatsManager::Cleanup()
{
    if (_itemEquipmentSystem)
        _itemEquipmentSystem->EquipEvent.UnsubscribeAll(this);
    for (const Ref<IGlobalStatSource>& source : _statSources)
        source->UnsubscribeStatChanged({this, &StatsManager::OnStatUpgraded});
    for (const Ref<PowerUpData>& powerUp : {m_BonusAttackData, m_BonusExpData, m_BonusResourceData})
        if (powerUp)
            powerUp->OnTierUpgradeEvent.UnsubscribeAll(this);
    // The singletons may already be gone when cleanup runs, hence the checks.
    if (ItemInventory::Instance) {
        ItemInventory::Instance->ItemUpgradedEvent.UnsubscribeAll(this);
        ItemInventory::Instance->ItemChangedEvent.UnsubscribeAll(this);
    }
    StatBoostManager::OnStatBoosterUpdated.UnsubscribeAll(this);
    BlessingManager::OnStatBlessingItemUpdated.UnsubscribeAll(this);
    if (LevelManager::Instance)
        LevelManager::Instance->OnChapterLoaded.UnsubscribeAll(this);
    // Reset so that a pause left open does not block calculation after the next Initialize.
    _waitingForSubsequentUpdateCount = 0;
}

void StatsManager::CalculateStats()
{
    // The request is lost, so whoever lowers the count must call CalculateStats afterwards.
    if (_waitingForSubsequentUpdateCount > 0)
        return;
    _stats.clear();
    _sourceContribs.clear();
    // Fetched once per pass, since SourceSum runs for many stats and should read the same numbers
    // throughout.
    for (const Ref<IGlobalStatSource>& source : _statSources)
        _sourceContribs.push_back(source->GetStatContributions());
    CalculateMainStats();
    CalculatePercentages();
    CalculateBoosts();
    // Needs the finished groups above and must precede the score, which counts the modified
    // values.
    ApplyChapterModifiers();
    OverallStatScore = CalculateScore();
    // Raised last, so that listeners read complete values and the new score.
    OnStatsUpdated.Raise();
}

std::span<const OwnedItem> StatsManager::EquippedItems() const
{
    if (!_itemEquipmentSystem)
        return {};
    // A view of the equipment's own list, not a copy, so it must not be kept across an equipment
    // change.
    return _itemEquipmentSystem->EquippedItems;
}

float StatsManager::SourceSum(StatsType type) const
{
    float sum = 0, pool = 0;
    for (const StatValues& contributions : _sourceContribs)
        sum += contributions.ValueOr(type);
    for (const Ref<IGlobalStatSource>& source : _statSources)
        pool += source->GetGlobalMultiplier(type);
    // Multipliers are added up before use, not compounded: contributions of 100 and 50 with
    // multipliers of 0.1 and 0.2 give 150 * 1.3 = 195.
    return sum * (1 + pool);
}

void StatsManager::CalculateMainStats()
{
    const Items items = EquippedItems();
    // Booster and blessing are both factors, so 1 is neutral and 0 would wipe out the stat.
    const auto boost = [](StatBoostType type, Ref<UpgradableStatSo> blessing) {
        return StatBoostManager::CurrentValue(type) * blessing->CurrentCombinedValue();
    };
    const float damageBoost = boost(StatBoostType::Damage, m_BlessingAttack);
    const float attack =
        WithRoundedBonus(SourceSum(BASE_ATTACK), ItemBonus(items, BASE_ATTACK, ItemEffects::BASE_ATTACK));
    // Sources of 100 with an item bonus of 0.5 give 150, a bonus attack of 100 doubles it to 300,
    // and a damage boost of 2 makes 600. A weapon bonus of 0.25 then adds 2 * 150, for a total
    // attack of 900.
    const float base = damageBoost * (attack * (m_BonusAttackData->GetCurrentValue() / 100 + 1));
    _stats[BASE_ATTACK] = base;
    // The boost counts a second time on the weapon's share.
    _stats[TOTAL_ATTACK] = base + damageBoost * std::ceil(base * WeaponBonus(items));

    _stats[HEALTH] = WithRoundedBonus(SourceSum(HEALTH), ItemBonus(items, HEALTH, ItemEffects::HEALTH));
    // Item bonuses are added flat here and for attack speed: 5 with a bonus of 0.5 gives 5.5.
    _stats[MOVEMENT_SPEED] =
        boost(StatBoostType::Movement, m_BlessingMovement) *
        (SourceSum(MOVEMENT_SPEED) + ItemBonus(items, MOVEMENT_SPEED, ItemEffects::MOVEMENT_SPEED));
    _stats[ATTACK_SPEED] = SourceSum(ATTACK_SPEED) + ItemBonus(items, ATTACK_SPEED, ItemEffects::ATTACK_SPEED);
    // For these two the item bonus is a share of the source sum, without rounding: 5 with 0.5
    // gives 7.5.
    const float regeneration = SourceSum(HEALTH_REGEN), storage = SourceSum(Storage);
    _stats[HEALTH_REGEN] = regeneration + regeneration * ItemBonus(items, HEALTH_REGEN, ItemEffects::HEALTH_REGEN);
    _stats[Storage] = boost(StatBoostType::Cargo, m_BlessingStorage) *
                      (storage + storage * ItemBonus(items, Storage, ItemEffects::Storage));
}

void StatsManager::CalculatePercentages()
{
    const Items items = EquippedItems();
    // The cap is in percent, so it is applied before dividing: a sum of 90 under a cap of 75 is
    // stored as 0.75.
    const auto set = [this](StatsType type, float percent) { _stats[type] = ApplyMaxCap(type, percent) / 100; };
    for (StatsType type : {StatusResistancePercentage, CriticalChance, CriticalDamage, DodgeChance, LifeStealChance,
                           ColdDamageReduction, HeatDamageReduction})
        set(type, SourceSum(type) + RarityBonus(items, type));
    set(LifeStealPercent, SourceSum(LifeStealPercent));
    // These come from rarity perks alone; upgrade sources are not asked.
    for (StatsType type : {ReflectDamage, RareItemDropChanceMultiplier})
        set(type, RarityBonus(items, type));
    // Kept within 0 to 1 even without a cap or with a negative sum.
    for (StatsType type : {ColdDamageReduction, HeatDamageReduction})
        _stats[type] = Math::Clamp01(_stats[type]);
    // A yes or no stored as 1 or 0; no items gives 0.
    _stats[LifeIncreaseOnKill] = std::ranges::any_of(
        items, [](const OwnedItem& item) { return item->HasStatBonusFromRarity(LifeIncreaseOnKill); });
}

// Left in percent and uncapped, as GetValueAsBoostMultiplier divides by 100 itself.
void StatsManager::CalculateBoosts()
{
    _stats[XPBoost] = SourceSum(XPBoost) + m_BonusExpData->GetCurrentValue();
    _stats[LootBoost] = SourceSum(LootBoost) + m_BonusResourceData->GetCurrentValue();
    for (StatsType type : {BotMovementSpeedBoost, BotCargoCapacityBoost, FarmIncomeBoost, FarmCapacityBoost, MeatBoost})
        _stats[type] = SourceSum(type);
}

void StatsManager::ApplyChapterModifiers()
{
    const Ref<ChapterLevel> chapter = LevelManager::Instance->CurrentChapter();
    if (!chapter)
        return;
    // Order matters: 10 with plus 5 and then times 2 gives 30, the other way round 25.
    for (const StatModifier& modifier : chapter->StatModifiers()) {
        // Skipped because indexing would add an entry for a stat that was not calculated.
        if (!_stats.contains(modifier.Stat))
            continue;
        float& value = _stats[modifier.Stat];
        // Percentage stats are fractions by now, so adding 0.1 means ten points.
        if (modifier.Operation == StatModifierOperation::Multiply)
            value *= modifier.Value;
        else if (modifier.Operation == StatModifierOperation::Addition)
            value += modifier.Value;
    }
}

int StatsManager::CalculateScore() const
{
    float score = 0;
    // Fractions weigh little by themselves: a chance of 0.25 with a weight of 100 adds 25.
    for (const auto& [type, weight] : m_OverallStatModifiers)
        score += GetStatValue(type) * weight;
    return Numbers::RoundToInt(score);
}

bool StatsManager::TryGetMaxPercentCap(StatsType type, float& capPercent) const
{
    // Missing entries, zero and negative numbers mean no cap.
    const int cap = m_StatMaxPercentCaps.ValueOr(type);
    capPercent = cap > 0 ? static_cast<float>(cap) : 0;
    return cap > 0;
}

float StatsManager::ApplyMaxCap(StatsType type, float percentValue) const
{
    float cap = 0;
    return TryGetMaxPercentCap(type, cap) ? std::min(percentValue, cap) : percentValue;
}

bool StatsManager::TryGetDisplayData(StatsType type, Ref<Sprite>& icon, std::string& label, float& value,
                                     StatValueDisplayMode& mode) const
{
    bool isAtMaxCap = false;
    return TryGetDisplayData(type, icon, label, value, mode, isAtMaxCap);
}

bool StatsManager::TryGetDisplayData(StatsType type, Ref<Sprite>& icon, std::string& label, float& value,
                                     StatValueDisplayMode& mode, bool& isAtMaxCap) const
{
    // Outputs are cleared first, so a failed call leaves no leftovers from the caller.
    icon = nullptr;
    label.clear();
    mode = StatValueDisplayMode::Raw;
    isAtMaxCap = false;
    value = GetStatValue(type);
    if (!m_CustomStatDisplayData.contains(type))
        return false;
    const StatDisplayInfo info = m_CustomStatDisplayData.ValueOr(type);
    mode = info.DisplayMode;
    float cap = 0;
    // The value is a fraction and the cap a percent. The small tolerance makes up for precision
    // lost in dividing by 100 and multiplying back.
    if (mode == StatValueDisplayMode::Percentage && TryGetMaxPercentCap(type, cap))
        isAtMaxCap = value * 100 >= cap - 0.001f;
    switch (info.SourceType) {
    case StatDisplaySourceType::Manual:
        icon = info.Icon;
        label = GetLocalizedLabel(info.LocalizedLabel, info.Label);
        return true;
    case StatDisplaySourceType::FromStatData:
        // Value and mode are already filled in when this fails, but there is no icon or label to
        // show.
        if (!info.StatReference)
            return false;
        icon = info.StatReference->StatIcon;
        label = GetLocalizedLabel(info.StatReference->LocalizedLabel, info.StatReference->Label);
        return true;
    }
    return false;
}

bool StatsManager::TryGetDisplayIcon(StatsType type, Ref<Sprite>& icon) const
{
    std::string label;
    float value = 0;
    StatValueDisplayMode mode{};
    return TryGetDisplayData(type, icon, label, value, mode) && icon;
}

// A label of nothing but spaces, tabs or line breaks counts as blank.
bool StatsManager::TryGetDisplayLabel(StatsType type, std::string& label) const
{
    Ref<Sprite> icon;
    float value = 0;
    StatValueDisplayMode mode{};
    return TryGetDisplayData(type, icon, label, value, mode) && label.find_first_not_of(" \t\r\n") != std::string::npos;
}

std::string StatsManager::GetLocalizedLabel(const LocalizedString& localized, std::string_view fallback)
{
    return localized.GetOr(std::string(fallback));
}

// Prints the stored final values but asks the sources afresh, so the two can disagree if a source
// changed since the last calculation.
void StatsManager::LogAllStats() const
{
    const Items items = EquippedItems();
    std::string report =
        "[StatsManager] Final value as used in game (percentage stats are 0-1), then each source's contribution\n";
    for (const StatsType type : EnumValues<StatsType>()) {
        if (type == None)
            continue;
        // Tells a stat that was not calculated from one that came out as 0.
        report += EnumName(type) + ": " + (_stats.contains(type) ? Decimal(GetStatValue(type)) : "not calculated");
        if (float cap = 0; TryGetMaxPercentCap(type, cap))
            report += fmt::format(" (cap {}%)", cap);
        report += '\n';
        for (const Ref<IGlobalStatSource>& source : _statSources) {
            const float added = source->GetStatContributions().ValueOr(type), pool = source->GetGlobalMultiplier(type);
            if (added != 0 || pool != 0)
                report += fmt::format("    {}: +{}{}\n", SourceName(source), Decimal(added),
                                      pool != 0 ? ", pool multiplier +" + Decimal(pool) : "");
        }
        if (const float perks = RarityBonus(items, type); perks != 0)
            report += "    Equipped item rarity perks: +" + Decimal(perks) + '\n';
    }
    Log::Info("{}", report);
}

} // namespace Pelanor
