#pragma once

#include "game/Prelude.h"

namespace Engine {
class Image;
class LayoutGroup;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

class ICollectibleItemData;

/// An icon with an amount, over someone's head.
class OverHeadStatItem : public Component {
    ENGINE_TYPE(OverHeadStatItem, Component)

public:
    void Initialize(Ref<Sprite> icon, int64_t amount);
    void RebuildLayout();

private:
    void OnEnable() override;

    Ref<Image> m_ItemIcon;
    Ref<Text> m_ItemAmountText;
    Ref<LayoutGroup> m_LayoutGroup;
    bool _rebuildRequired = false;
    RoutineHandle _rebuild;
};

/// A row of such icons, which a subclass fills.
class OverHeadStatItemUI : public Component {
    ENGINE_TYPE(OverHeadStatItemUI, Component)

public:
    /// The base hides them all.
    virtual void UpdateDroppableUI();
    /// An index without a slot is skipped.
    void InitializeDroppableItem(int index, Ref<ICollectibleItemData> item, int64_t amount);
    void RebuildLayout();
    /// Lists every icon below it, hidden ones too.
    void GetUIItems();

protected:
    void OnEnable() override;

private:
    // A row filled while it was still hidden gets its first frame only once shown; clearing it then would drop
    // what it was just given.
    void Start() override
    {
        if (!_isFilled)
            UpdateDroppableUI();
    }

protected:
    std::vector<Ref<OverHeadStatItem>> m_UIItems;

private:
    Ref<LayoutGroup> m_LayoutGroup;
    bool _rebuildRequired = false;
    RoutineHandle _rebuild;
    bool _isFilled = false;
};

} // namespace Pelanor
