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

/// Lays out its group for a few frames after each change, and leaves it switched off in between.
class OverHeadLayout : public Component {
    ENGINE_TYPE(OverHeadLayout, Component)

public:
    void RebuildLayout();

protected:
    void OnEnable() override;

    Ref<LayoutGroup> m_LayoutGroup;

private:
    Routine Rebuild();

    bool _rebuildRequired = false;
    RoutineHandle _rebuild;
};

/// An icon with an amount, over someone's head.
class OverHeadStatItem : public OverHeadLayout {
    ENGINE_TYPE(OverHeadStatItem, OverHeadLayout)

public:
    void Initialize(Ref<Sprite> icon, int64_t amount);

private:
    Ref<Image> m_ItemIcon;
    Ref<Text> m_ItemAmountText;
};

/// A row of such icons, which a subclass fills.
class OverHeadStatItemUI : public OverHeadLayout {
    ENGINE_TYPE(OverHeadStatItemUI, OverHeadLayout)

public:
    /// The base hides them all.
    virtual void UpdateDroppableUI();
    /// An index without a slot is skipped.
    void InitializeDroppableItem(int index, Ref<ICollectibleItemData> item, int64_t amount);
    /// Lists every icon below it, hidden ones too.
    void GetUIItems();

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
    bool _isFilled = false;
};

} // namespace Pelanor
