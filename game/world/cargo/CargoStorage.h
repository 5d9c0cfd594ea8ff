#pragma once

#include "engine/audio/SoundName.h"
#include "game/world/cargo/DroppableItemCargoData.h"

namespace Pelanor {

class BaseCollectible;
class CargoCapacityUI;
class Currency;
class PlayerEntity;
class QuestCurrency;
namespace Characters::Player {
class ZodeFeedbacks;
}
using Characters::Player::ZodeFeedbacks;
struct CurrencyDataHolder;

/// The crab's hold: all that it has picked up and not yet banked. In a dungeon it is unlimited, and neither boosted nor
/// saved.
class CargoStorage : public Component {
    ENGINE_TYPE(CargoStorage, Component)

public:
    static inline Ref<CargoStorage> Instance;

    /// The space in use: the sum over the droppable records.
    int64_t CurrentStorage() const { return _currentStorage; }
    int64_t StorageCapacity() const;
    float StorageProgression() const;
    bool IsInfinite() const { return _isDungeonCargo; }
    bool IsDungeonCargo() const { return _isDungeonCargo; }
    bool IsStorageFull() const { return !_isDungeonCargo && _currentStorage >= StorageCapacity(); }
    bool IsStorageEmpty() const { return _currentStorage < 1; }
    /// Oldest first.
    const std::vector<DroppableItemCargoData>& DroppableItemCargoDatas() const { return _droppables; }
    Ref<CargoCapacityUI> CapacityUI() const { return m_CargoCapacityUI; }

    // Filling

    /// Takes as much of the pickup as fits. With `autoCollect` it needs no space and gets no boost.
    void CollectCollectible(Ref<BaseCollectible> collectible, bool autoCollect = false);
    /// Credited at once; the hold only shows it.
    void AddQuestCurrency(Ref<QuestCurrency> questCurrency, int64_t amount);
    /// Takes in every pickup still lying about or on its way down, wherever it is.
    void CollectEverythingLeft();
    bool HasQuestItem(Ref<QuestCurrency> questCurrency) const;

    // Emptying

    void RemoveQuestItem(Ref<QuestCurrency> questCurrency);
    void RemoveCollectible(Ref<BaseCollectible> collectible);
    void RemoveCollectibleData(Ref<ICollectibleItemData> item);
    /// Credits the currencies, whose entries stay until `ClearStorage`.
    void CollectAllCurrency();
    void ClearStorage(bool includePersistantTillBase);
    void CollectAllCurrencyAndClearStorage();
    /// Hands up to that much space to a delivery bot, newest first.
    std::vector<DroppableItemCargoData> DropItemsBySize(int64_t sizeToRemove);
    void CleanDroppableList();

    void LoadData();
    void SaveData();

private:
    using SourceTally = OrderedMap<std::string, OrderedMap<Ref<Currency>, int64_t>>;

    void OnCreate() override;
    void Start() override;
    void OnDisable() override { SaveData(); }
    void OnDestroy() override;
    void OnApplicationFocused(bool focused) override;

    void Stow(Ref<BaseCollectible> collectible);
    int64_t GetBoostedCurrencyValue(const BaseCollectible& collectible) const;
    void AddItemInCollection(const BaseCollectible& collectible, int64_t amount);
    void CollectCollectibleTween(Ref<BaseCollectible> collectible);
    void OnCollectibleArrived(Ref<BaseCollectible> collectible);
    void AddToEntry(Pelanor::CollectibleItemDataToAmount& amounts, Ref<ICollectibleItemData> item, int64_t amount);
    void Restore(const CurrencyDataHolder& saved);
    void RecountStorage();
    void InitUI();

    Ref<ZodeFeedbacks> m_ZodeFeedbacks;
    Ref<CargoCapacityUI> m_CargoCapacityUI;
    Ref<PlayerEntity> m_PlayerEntity;
    SoundName m_CollectionSfx;

public:
    Pelanor::CollectibleItemDataToAmount CollectibleItemDataToAmount;
    Pelanor::CollectibleItemDataToAmount QuestItemDataToAmount;

private:
    std::vector<DroppableItemCargoData> _droppables;
    int64_t _currentStorage = 0;
    bool _isDungeonCargo = false;
    bool _isLoaded = false;

public:
    /// A pickup was refused.
    Event<> CargoFullCheckEvent;
    Event<> CargoFullEvent;
    /// The entries are still there when it is raised.
    Event<> CargoEmptiedEvent;
    Event<> CargoTakenByDeliverBotEvent;
    Event<Ref<ICollectibleItemData>, int64_t> ItemCollectedEvent;
    /// Banking begins; nothing is credited yet.
    Event<const Pelanor::CollectibleItemDataToAmount&> CargoClearEvent;

private:
    SourceTally _enemyToCurrencyDictionary;
    SourceTally _sourceToCurrencyDictionary;
};

} // namespace Pelanor
