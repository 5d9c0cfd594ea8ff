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

private:
    Ref<Image> m_ItemIcon;
    Ref<Text> m_ItemAmountText;
    Ref<LayoutGroup> m_LayoutGroup;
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

protected:
    void Start() override { UpdateDroppableUI(); }

    std::vector<Ref<OverHeadStatItem>> m_UIItems;
    Ref<LayoutGroup> m_LayoutGroup;
};

} // namespace Pelanor
