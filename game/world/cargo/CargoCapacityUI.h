#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/ui/feedback/NoSpaceAnimation.h"
#include "game/world/cargo/CargoItemUI.h"

namespace Engine {
class Slider;
}

namespace Pelanor {

class CargoStorage;

/// The cargo bar: how full the hold is, and a row for each kind in it.
class CargoCapacityUI : public UIPanel {
    ENGINE_TYPE(CargoCapacityUI, UIPanel)

public:
    /// A kind for which no row is free is not shown.
    void AddCargoItem(Ref<ICollectibleItemData> item, const CollectibleItemDataToAmount& amounts);
    void RemoveCargoItem(Ref<ICollectibleItemData> item);
    void ClearAllCargoItem();
    /// Stops listening to the hold and the hint.
    void Destroy();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void RefreshText();
    void Shake();
    void RebuildLayout();

    Ref<Slider> m_Slider;
    Ref<Text> m_CapacityText;
    LocalizedString m_CargoStr;
    LocalizedString m_CargoFullStr;
    Ref<RectTransform> m_ShakeParent;
    Ref<CargoStorage> m_CargoStorage;
    Ref<Image> m_FillImage;
    Color m_FillImageStorageFullColor;
    float m_ShakeInterval = 2;
    NoSpaceAnimation m_NoSpaceAnimation;
    std::vector<Ref<CargoItemUI>> m_CargoItemUIList;
    Ref<LayoutGroup> m_LayoutGroup;

    std::string _cargoText;
    int64_t _currentStorage = -1;
    int64_t _storageCapacity = -1;
    bool _isInfinite = false;
    Color _fillImageInitialColor;
    float _shakeTime = 0;

public:
    Event<> OnNoTextAnimationShown;
};

} // namespace Pelanor
