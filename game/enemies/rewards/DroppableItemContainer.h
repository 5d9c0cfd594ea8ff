#pragma once

#include "game/data/collectibles/ICollectibleItemData.h"

namespace Pelanor {

class BaseCollectible;
class Currency;
class ICollectibleProvider;

namespace Characters::Enemy {

/// One entry of a drop list: an amount of one currency or item, perhaps only by chance, thrown as several pickups.
/// A plain value: whoever changes one works on a copy.
class DroppableItemContainer {
public:
    ENGINE_NESTED_ENUM(Type, Currency = 0, Others = 1);

    DroppableItemContainer() = default;
    DroppableItemContainer(Ref<ICollectibleItemData> item, int64_t amount);

    Ref<ICollectibleItemData> GetCollectibleItemData() const;
    /// The item, if that is a currency.
    Ref<Pelanor::Currency> GetCurrency() const;

    // The split into pickups. Without a custom one, each unit is a pickup.
    int SingleDropCount() const;
    int BundleDropCount() const { return m_UseCustomDrop ? m_BundleDropCount : 0; }
    int64_t AmountInSingleDrop() const { return m_UseCustomDrop ? m_AmountInSingleDrop : 1; }
    int64_t AmountInBundleDrop() const { return m_UseCustomDrop ? m_AmountInBundleDrop : 0; }
    int CargoForSingleDrop() const { return m_UseCustomDrop ? m_CargoForSingleDrop : 1; }
    int CargoForBundleDrop() const { return m_UseCustomDrop ? m_CargoForBundleDrop : 0; }
    bool UseProbability() const { return m_UseProbability; }
    float Probability() const { return m_Probability; }
    bool UseCustomDrop() const { return m_UseCustomDrop; }

    bool CanDrop() const;
    /// Rolls the chance, which advances the pity counter of the last provider and this id.
    bool CanDropItNow(std::string_view uniqueId) const;
    /// Rolls, then drops; tells whether the roll passed. The pickups still come if the entry is gone by then.
    bool ProcessDroppableItem(Ref<ICollectibleProvider> provider, std::string_view uniqueId, Vec3 origin,
                              float angleRange, Vec2 distanceRange, float yOffset = 0);
    bool TakesCargoSpace() const;
    int64_t GetCargoSpace() const;
    void SetCustomDropValues(int singleDropCount, int bundleDropCount, int cargoSpace);
    DroppableItemContainer ShallowClone() const { return *this; }
    DroppableItemContainer CreateScaledClone(float multiplier) const;
    /// Shares the amount and the cargo space out again; a bundle is worth ten singles.
    void SetDropRelatedValues();
    void SetCurrency(Ref<Pelanor::Currency> currency) { Currency = currency; }
    void SetUseCustomDrop(bool use) { m_UseCustomDrop = use; }
    void AutoCollectItem(Ref<ICollectibleItemData> item, int64_t value) const;
    /// Static, as a throw may still be on its way when the entry that made it is gone.
    static void DropItem(Ref<BaseCollectible> pickup, Ref<ICollectibleProvider> provider, Vec3 origin,
                         float groundHeight, float angleRange, Vec2 distanceRange, float yOffset, int64_t value,
                         int64_t cargoSpace);

    /// What one pickup carries, and when it is thrown.
    struct Pickup {
        float delay = 0;
        int64_t value = 0;
        int64_t cargo = 0;
        bool bundle = false;
    };
    /// Singles first. The last pickup takes whatever is left.
    std::vector<Pickup> SplitIntoPickups() const;

    void ReadFrom(const Node& node, LoadContext& context);

    int64_t Amount = 0;
    Type m_Type = Type::Currency;
    OptionalRef<Pelanor::Currency> Currency;
    bool m_UseProbability = false;
    float m_Probability = 1;
    /// 0 derives it from the chance; -1 never drops.
    int m_Pity = 0;
    bool m_UseCustomDrop = false;
    /// Of the whole entry. With 0 it takes none.
    int m_CargoSpace = 0;
    int m_SingleDropCount = -1;

private:
    int64_t m_AmountInSingleDrop = 0;
    int m_CargoForSingleDrop = 0;

public:
    int m_BundleDropCount = 0;

private:
    int64_t m_AmountInBundleDrop = 0;
    int m_CargoForBundleDrop = 0;

public:
    OptionalRef<ICollectibleItemData> CollectibleItemData;

private:
    Ref<ICollectibleProvider> _collectibleProvider;

public:
    /// After each thrown pickup, to those who had subscribed when the entry was processed.
    Event<> OnDroppedEvent;

    FIELDS(Amount, m_Type, Currency, m_UseProbability, m_Probability, m_Pity, m_UseCustomDrop, m_CargoSpace,
           m_SingleDropCount, m_AmountInSingleDrop, m_CargoForSingleDrop, m_BundleDropCount, m_AmountInBundleDrop,
           m_CargoForBundleDrop, CollectibleItemData)

private:
    void ShareCargo();
};

} // namespace Characters::Enemy
using Characters::Enemy::DroppableItemContainer;

} // namespace Pelanor
