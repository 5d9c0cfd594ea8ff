/*
 * Turns one loot entry into pickups thrown from a given origin, or pays it out directly.
 * Processing stores the provider, tests and rolls the entry, then takes one of three paths: quest
 * currency goes into storage, auto-collected items are collected at once, and the rest is split
 * into pickups that the level throws after growing delays. The split uses cached shares, so
 * SetDropRelatedValues() has to run again after the amount, the counts or the cargo space of a
 * custom split change.
 */
#include "game/enemies/rewards/DroppableItemContainer.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/pickups/ICollectibleProvider.h"
#include "game/characters/player/PlayerData.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

namespace {

// A double, so that the share in SetDropRelatedValues() is not cut to a whole number: 10 / 25 has
// to give 0.4, not 0.
constexpr double SinglesInBundle = 10;
// Delays add up from one pickup to the next: five singles leave at 0.02 to 0.10, and two bundles
// after them at 0.175 and 0.25.
constexpr float SingleInterval = 0.02f;
constexpr float BundleInterval = 0.075f;
/// A chance is not even rolled until this share of its pity has been waited out.
constexpr float MinimumPityShare = 0.5f;

/// What the pickups of one entry share. It outlives the entry and the enemy.
struct Throw {
    void DropItem(const DroppableItemContainer::Pickup& pickup) const
    {
        // The pickup object is fetched only once its delay is over. If there is none, nothing is
        // thrown and the listeners are not told.
        const Ref<BaseCollectible> collectible = pickup.bundle ? item->GetBundleCollectible() : item->GetCollectible();
        if (!collectible)
            return;
        DroppableItemContainer::DropItem(collectible, provider, origin, groundHeight, angleRange, distanceRange,
                                         yOffset, pickup.value, pickup.cargo);
        onDropped.Raise();
    }

    Ref<ICollectibleItemData> item;
    Ref<ICollectibleProvider> provider;
    Vec3 origin;
    float groundHeight;
    float angleRange;
    Vec2 distanceRange;
    float yOffset;
    Event<> onDropped;
};

} // namespace

// The cast gives null for anything but a currency, and that picks the type. The qualified name is
// needed because the member Currency hides the class. A null item becomes an entry of type Others
// without data, which CanDrop() refuses.
DroppableItemContainer::DroppableItemContainer(Ref<ICollectibleItemData> item, int64_t amount)
    : Amount(amount), Currency(item.As<Pelanor::Currency>())
{
    if (Currency)
        return;
    m_Type = Type::Others;
    CollectibleItemData = item;
}

void DroppableItemContainer::ReadFrom(const Node& node, LoadContext& context)
{
    ReadFields(*this, node, context);
    // The shares are loaded fields too, but they are worked out anew to match the loaded amount
    // and counts.
    SetDropRelatedValues();
}

// m_Type alone decides which reference counts; the other is ignored even when set.
Ref<ICollectibleItemData> DroppableItemContainer::GetCollectibleItemData() const
{
    if (m_Type == Type::Currency)
        return Currency.Get();
    return CollectibleItemData;
}

Ref<Currency> DroppableItemContainer::GetCurrency() const { return GetCollectibleItemData().As<Pelanor::Currency>(); }

void DroppableItemContainer::SetCustomDropValues(int singleDropCount, int bundleDropCount, int cargoSpace)
{
    m_SingleDropCount = singleDropCount;
    m_BundleDropCount = bundleDropCount;
    m_CargoSpace = cargoSpace;
    m_UseCustomDrop = true;
    SetDropRelatedValues();
}

// With Amount 100, five singles and two bundles, the bundle share is 10 / 25 = 0.4, so a bundle
// holds 40 and a single (100 - 80) / 5 = 4. A count below one yields 0, which also keeps a zero
// count or the default of -1 singles out of the integer division.
void DroppableItemContainer::SetDropRelatedValues()
{
    const int singles = m_SingleDropCount, bundles = m_BundleDropCount;
    const double bundleShare = SinglesInBundle / (singles + SinglesInBundle * bundles);
    m_AmountInBundleDrop = bundles >= 1 ? Numbers::ToLong(bundleShare * static_cast<double>(Amount)) : 0;
    m_AmountInSingleDrop = singles >= 1 ? (Amount - bundles * m_AmountInBundleDrop) / singles : 0;
    ShareCargo();
}

// In the same example, 50 cargo give each single 4%, which is 2, and each bundle (50 - 10) / 2 =
// 20. With only 4 cargo, the minimum of 1 per single already asks for 5, so both shares stay 0.
void DroppableItemContainer::ShareCargo()
{
    m_CargoForSingleDrop = m_CargoForBundleDrop = 0;
    // An empty entry has no share to give, and the shares below would divide by nothing.
    if (!TakesCargoSpace() || Amount == 0)
        return;

    const int64_t singles = m_SingleDropCount, bundles = m_BundleDropCount;
    const double singleShare = static_cast<double>(m_AmountInSingleDrop) / static_cast<double>(Amount);
    const int64_t perSingle = singles > 0 ? std::max(Numbers::ToInt(singleShare * m_CargoSpace), 1) : 0;
    const int64_t perBundle = bundles > 0 ? (m_CargoSpace - singles * perSingle) / bundles : 0;

    // A split that makes no sense leaves all of the cargo to the last pickup.
    const bool bundlesAreLighter = perBundle >= 1 && perBundle < perSingle;
    if (bundlesAreLighter || singles * perSingle + bundles * perBundle > m_CargoSpace)
        return;
    m_CargoForSingleDrop = Numbers::Saturate<int>(perSingle);
    m_CargoForBundleDrop = Numbers::Saturate<int>(perBundle);
}

int DroppableItemContainer::SingleDropCount() const
{
    return m_UseCustomDrop ? m_SingleDropCount : Numbers::Saturate<int>(Amount);
}

bool DroppableItemContainer::TakesCargoSpace() const
{
    return m_Type == Type::Currency && Currency && Currency->TakesCargoSpace() && m_CargoSpace > 0;
}

int64_t DroppableItemContainer::GetCargoSpace() const
{
    if (!TakesCargoSpace())
        return 0;
    // Without a custom split, m_CargoSpace is only a switch: any positive value makes the entry
    // take one unit of cargo per unit of Amount.
    return m_UseCustomDrop ? m_CargoSpace : Amount;
}

std::vector<DroppableItemContainer::Pickup> DroppableItemContainer::SplitIntoPickups() const
{
    const Ref<ICollectibleItemData> item = GetCollectibleItemData();
    const int singleCargo = item && item->TakesCargoSpace() ? CargoForSingleDrop() : 0;

    std::vector<Pickup> pickups;
    float delay = 0;
    for (int i = 0; i < SingleDropCount(); ++i)
        pickups.push_back({delay += SingleInterval, AmountInSingleDrop(), singleCargo, false});
    for (int i = 0; i < BundleDropCount(); ++i)
        pickups.push_back({delay += BundleInterval, AmountInBundleDrop(), CargoForBundleDrop(), true});
    if (pickups.empty())
        return pickups;

    // Amount 10 in three custom singles gives 3, 3 and 10 - 6 = 4.
    Pickup& last = pickups.back();
    last.value = Amount;
    last.cargo = GetCargoSpace();
    for (const Pickup& earlier : std::span(pickups).first(pickups.size() - 1)) {
        last.value -= earlier.value;
        last.cargo -= earlier.cargo;
    }
    return pickups;
}

// The shares follow the new amount, but m_CargoSpace is copied unscaled. A negative product is
// raised to 0.
DroppableItemContainer DroppableItemContainer::CreateScaledClone(float multiplier) const
{
    DroppableItemContainer clone = *this;
    clone.Amount =
        std::max<int64_t>(0, Numbers::RoundToLong(static_cast<double>(multiplier) * static_cast<double>(Amount)));
    clone.SetDropRelatedValues();
    return clone;
}

bool DroppableItemContainer::CanDrop() const
{
    return m_Type == Type::Currency || (CollectibleItemData && CollectibleItemData->IsValid());
}

// The tests that need no roll come first, since a roll changes the pity counter. An entry that
// does not use probability passes before the level is asked, so it drops even where the level
// withholds chance-based rewards.
bool DroppableItemContainer::CanDropItNow(std::string_view uniqueId) const
{
    if (!CanDrop())
        return false;
    if (!m_UseProbability)
        return true;
    const LevelController& level = *LevelController::Instance;
    if (!level.CanGiveProbabilityBasedReward())
        return false;

    const float chance = m_Probability * level.PlayerEntity->m_PlayerRuntimeData->m_RareItemDropChanceMultiplier;
    const std::string provider = _collectibleProvider ? _collectibleProvider->CollectibleProviderName() : "";
    return GeneralHelper::CheckProbabilityAndProcessPity(chance, provider + "_" + std::string(uniqueId), m_Pity,
                                                         MinimumPityShare);
}

bool DroppableItemContainer::ProcessDroppableItem(Ref<ICollectibleProvider> provider, std::string_view uniqueId,
                                                  Vec3 origin, float angleRange, Vec2 distanceRange, float yOffset)
{
    // Stored before the roll, because the pity key is built from the provider's name;
    // AutoCollectItem() reads it as well.
    _collectibleProvider = provider;
    if (!CanDropItNow(uniqueId))
        return false;

    const Ref<ICollectibleItemData> item = GetCollectibleItemData();
    if (!item)
        return true;
    LevelController& level = *LevelController::Instance;
    // Quest currency and auto-collected items are handed over in one sum, without a split and
    // without raising OnDroppedEvent here.
    if (const auto questCurrency = item.As<QuestCurrency>()) {
        level.PlayerStorage->AddQuestCurrency(questCurrency, Amount);
        return true;
    }
    if (item->GetCollectionType() == CollectionType::AutoCollect) {
        AutoCollectItem(item, Amount);
        return true;
    }

    // Read once, so that all pickups of the entry share one ground height even if the player moves
    // before the last one flies.
    const float groundHeight = level.PlayerLocomotion->GetPlayerSurfacePos().y;
    // The throw keeps its own copy of the listeners: an entry is a value that its holder may drop or rebuild before
    // the last pickup flies.
    const Throw drop{item, provider, origin, groundHeight, angleRange, distanceRange, yOffset, OnDroppedEvent};
    // Bundles end with the level as the singles do, so that none is thrown into the next one.
    for (const Pickup& pickup : SplitIntoPickups())
        level.CallAfter(pickup.delay, [drop, pickup] { drop.DropItem(pickup); });
    return true;
}

void DroppableItemContainer::DropItem(Ref<BaseCollectible> pickup, Ref<ICollectibleProvider> provider, Vec3 origin,
                                      float groundHeight, float angleRange, Vec2 distanceRange, float yOffset,
                                      int64_t value, int64_t cargoSpace)
{
    // Value and cargo are set before Drop(), so the pickup is filled in by the time it is thrown.
    pickup->SetValue(value, provider);
    pickup->SetCargoSpace(cargoSpace);
    pickup->Drop(origin, groundHeight, angleRange, distanceRange, yOffset);
}

// Relies on the provider that ProcessDroppableItem() stored. Without a collectible nothing is paid
// out.
void DroppableItemContainer::AutoCollectItem(Ref<ICollectibleItemData> item, int64_t value) const
{
    const Ref<BaseCollectible> collectible = item->GetCollectible();
    if (!collectible)
        return;
    collectible->SetValue(value, _collectibleProvider);
    collectible->Collect(true);
}

} // namespace Pelanor
