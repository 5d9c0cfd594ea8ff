#pragma once

#include "game/world/cargo/DroppableItemCargoData.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Pelanor {

class OverHeadStatItemUI;
class UpgradableStatSo;

/// A bot's hold. It is not saved.
class DeliverCargoStorage : public Component {
    ENGINE_TYPE(DeliverCargoStorage, Component)

public:
    void Initialize(Ref<UpgradableStatSo> cargoSpace) { _upgradableStatSo = cargoSpace; }

    int64_t StorageCapacity() const;
    int64_t AvailableCapacity() const { return StorageCapacity() - CurrentStorage; }
    float StorageProgression() const;
    std::string GetStorageStateToString() const { return fmt::format("{}/{}", CurrentStorage, StorageCapacity()); }

    void AddItemsToCargo(const std::vector<DroppableItemCargoData>& records);
    /// Credits the currencies at once; whatever else it holds is lost.
    void CollectAllCurrency();

    Pelanor::CollectibleItemDataToAmount CollectibleItemDataToAmount;
    int64_t CurrentStorage = 0;
    /// A moment after the credit.
    Event<> CargoEmptiedEvent;
    Event<> ItemCollectedEvent;

private:
    void Start() override { UpdateCrateVisual(); }
    void UpdateCrateVisual() { m_CrateFillObj->SetActive(CurrentStorage != 0); }
    void ShowPayOut(Ref<ICollectibleItemData> item);

    Ref<SceneObject> m_CrateFillObj;
    Ref<UpgradableStatSo> _upgradableStatSo;
};

/// Shows over a bot what it carries.
class DeliveryInfoUI : public Component {
    ENGINE_TYPE(DeliveryInfoUI, Component)

    void Start() override;
    void Refresh();

    Ref<SceneObject> m_DeliverInfoUI;
    Ref<Slider> m_CargoSlider;
    Ref<Text> m_CargoSliderText;
    Ref<OverHeadStatItemUI> m_OverHeadStatItemUI;
};

} // namespace Pelanor
