#pragma once

#include "framework/ui/UIWidget.h"
#include "game/Prelude.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Engine {
class GridLayout;
class Text;
} // namespace Engine

namespace Pelanor {

/// One titled grid of cards.
class ItemsSection : public Component {
    ENGINE_TYPE(ItemsSection, Component)

public:
    int GetMaxItemInRow() const;
    /// Replaces the cards placed while designing it with `count` copies of `original`.
    void Initialize(int count, const Ref<IItemDataView>& original);
    /// Hides, without destroying, the cards that the section was designed with.
    void RemoveDummyCards();
    /// Hides the title and takes the section out of its column while none of its cards shows.
    void RefreshVisibility();
    bool HasShownCards() const;

    /// Adds copies of `original` under the section until there are `count` views, or hides the views past `count`.
    /// Hidden views stay in `views`.
    template<class T>
    void ManageProperAmountOfCards(int count, std::vector<Ref<T>>& views, const Prefab<T>& original)
    {
        for (std::size_t i = count; i < views.size(); ++i)
            views[i]->SetObjectActive(false);
        while (std::ssize(views) < count)
            views.push_back(Instantiate(original, m_ContentParent));
    }

    Ref<Transform> m_HeaderParent;
    Ref<Text> m_HeaderText;
    Ref<Transform> m_ContentParent;
    std::vector<Ref<IItemDataView>> ItemCards;

private:
    void OnEnable() override;
    void CacheReferences();

    Ref<GridLayout> _gridLayoutGroup;
    Ref<RectTransform> _rectTransform;
    Ref<RectTransform> _gridViewRectTransform;
};

struct GameObjectBool {
    Ref<SceneObject> m_GameObject;
    bool m_State = false;

    FIELDS(m_GameObject, m_State)
};

/// What the inventory shows and hides on entering one of its modes.
struct InventoryUIStateController {
    void Execute() const;

    std::vector<GameObjectBool> m_ThingsToToggleWhenMerge;
    std::vector<Ref<UIWidget>> m_WidgetsToShow, m_WidgetsToHide;

    FIELDS(m_ThingsToToggleWhenMerge, m_WidgetsToShow, m_WidgetsToHide)
};

} // namespace Pelanor
