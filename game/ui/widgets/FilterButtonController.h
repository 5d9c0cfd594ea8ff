#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/items/ItemTypes.h"

#include <optional>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::Utilities {

/// A button that shows an item type's icon, or a caption for no type.
class DropdownItem : public Component {
    ENGINE_TYPE(DropdownItem, Component)

public:
    Ref<Button> m_Button;
    Ref<Image> m_Icon;
    Ref<Text> m_Label;
    /// For screens that want to know what an entry stands for; the filter itself does not read it.
    std::optional<ItemTypes> Value;
};

/// Lets the player choose one item type, or all, from a list that unfolds.
class FilterButtonController : public Component {
    ENGINE_TYPE(FilterButtonController, Component)

public:
    /// Raises nothing.
    void ResetFilter();
    void ToggleOptions();
    void UpdateVisual();

    /// Hides the views past `count`, keeping them in the list, or makes the missing ones; it shows none again.
    template<typename T, typename Template>
    static void ManageProperAmountOfPrefabInstances(Ref<Transform> parent, int count, std::vector<Ref<T>>& views,
                                                    const Template& view)
    {
        for (int i = count; i < Count(views); i++)
            views[i]->GetSceneObject()->SetActive(false);
        while (Count(views) < count)
            views.push_back(Instantiate(view, parent));
    }

private:
    void Start() override;
    void Choose(ItemTypes type);
    void ShowOptions(bool show);

    Ref<Text> m_Label;
    Ref<Image> m_Icon;
    Ref<Button> m_Button;
    std::vector<Ref<DropdownItem>> m_DropdownItems;
    Prefab<DropdownItem> m_DropdownItemTemplate;
    Ref<Transform> m_ItemsParent;
    LocalizedString FilterLabel, AllLabel;

public:
    ItemTypes Value = ItemTypes::None;
    Event<ItemTypes> FilterChangeEvent;

private:
    Ref<RectTransform> m_OptionsPanel;
    Ref<CanvasGroup> m_OptionsPanelCanvasGroup;
    /// Closed and open.
    float m_OptionsPanelHeight = 100, m_OptionsPanelHeightExpanded = 345;

    /// Every value of the item types, lowest first.
    std::vector<ItemTypes> _enumValues;
    bool _showOptions = false;
    Sequence _sequence;
};

} // namespace UI::Utilities

using Pelanor::UI::Utilities::DropdownItem;
using Pelanor::UI::Utilities::FilterButtonController;

} // namespace Pelanor
