#pragma once

#include "game/data/stats/UpgradableStatFwd.h"
#include "game/world/cargo/DroppableItemCargoData.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Pelanor {
class OverHeadStatItemUI;
class PlayerResourceDrop;
} // namespace Pelanor

namespace Pelanor::DeliverBot {
class DeliverEntity;
} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::DeliverEntity;
} // namespace Pelanor

namespace Pelanor::DeliverBot {

/// A bot's hold. It is not saved.
class DeliverCargoStorage : public Component {
    ENGINE_TYPE(DeliverCargoStorage, Component)

public:
    int64_t StorageCapacity() const;
    int64_t AvailableCapacity() const { return StorageCapacity() - CurrentStorage; }
    float StorageProgression() const;
    std::string GetStorageStateToString() const { return fmt::format("{}/{}", CurrentStorage, StorageCapacity()); }
    void Initialize(Ref<UpgradableStatSo> cargoSpace);

    void AddItemsToCargo(const std::vector<DroppableItemCargoData>& records);
    /// Credits the currencies at once; whatever else it holds is lost.
    void CollectAllCurrency();

    void UpdateCrateVisual() { m_CrateFillObj->SetActive(CurrentStorage != 0); }

    Pelanor::CollectibleItemDataToAmount CollectibleItemDataToAmount;

private:
    Ref<SceneObject> m_CrateFillObj;
    Ref<UpgradableStatSo> _upgradableStatSo;
    Ref<PlayerResourceDrop> _playerResourceDrop;

public:
    int64_t CurrentStorage = 0;
    /// A moment after the credit, when the goods are gone from the hold too.
    Event<> CargoEmptiedEvent;
    Event<> ItemCollectedEvent;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    Routine SpawnCoinsRoutine(Ref<ICollectibleItemData> item, Ref<Transform> base, int count, float duration);

    Ref<DeliverEntity> _deliverEntity;
};

/// Shows over a bot what it carries.
class DeliveryInfoUI : public Component {
    ENGINE_TYPE(DeliveryInfoUI, Component)

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void ShowUI();
    void HideUI() { ClearUI(); }
    void ClearUI();

    Ref<SceneObject> m_DeliverInfoUI;
    Ref<Slider> m_CargoSlider;
    Ref<Text> m_CargoSliderText;
    Ref<OverHeadStatItemUI> m_OverHeadStatItemUI;
    Ref<DeliverCargoStorage> _deliverCargoStorage;
};

} // namespace Pelanor::DeliverBot

namespace Pelanor {
using DeliverBot::DeliverCargoStorage;
using DeliverBot::DeliveryInfoUI;
} // namespace Pelanor
