#pragma once

#include "game/world/cargo/DroppableItemCargoData.h"

namespace Engine {
class Image;
class LayoutGroup;
class Text;
} // namespace Engine

namespace Pelanor {

/// One row of goods: a kind's icon, and its amount in a map that the row keeps watching.
class CargoItemUI : public Component {
    ENGINE_TYPE(CargoItemUI, Component)

public:
    /// The map must last until `Clear`, or as long as the row. The caller activates the row.
    void Initialize(Ref<ICollectibleItemData> item, const CollectibleItemDataToAmount& amounts);
    void Clear();
    void RebuildLayout();

private:
    void Update() override;

    Ref<Image> m_Icon;
    Ref<Text> m_AmountText;
    Ref<LayoutGroup> m_LayoutGroup;

public:
    bool IsInitialized = false;

private:
    const CollectibleItemDataToAmount* _data = nullptr;

public:
    Ref<ICollectibleItemData> TargetItemData;

private:
    int64_t _currentValue = -1;
};

} // namespace Pelanor
