/*
 * Builds a dropdown with one entry per item type and reports the player's pick. Start fills the
 * entries, wires their buttons and leaves the panel folded and transparent. A tap on the main
 * button flips the list through ToggleOptions, while a tap on an entry goes through Choose, which
 * stores the type, tells the listeners and folds the list again. Header and entries share
 * ShowType, so both show an icon for a real type and a caption for None. ResetFilter returns to
 * None without telling the listeners.
 */
#include "game/ui/widgets/FilterButtonController.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"

#include <algorithm>

namespace Pelanor {

REGISTER(DropdownItem, m_Button, m_Icon, m_Label);
REGISTER(FilterButtonController, m_Label, m_Icon, m_Button, m_DropdownItems, m_DropdownItemTemplate, m_ItemsParent,
         FilterLabel, AllLabel, m_OptionsPanel, m_OptionsPanelCanvasGroup, m_OptionsPanelHeight,
         m_OptionsPanelHeightExpanded);

namespace {

// Caption and icon exclude each other: None shows the text, any other type the sprite. The sprite
// is looked up even for None, so ItemCollection::Instance must exist before Start or ResetFilter
// runs.
void ShowType(ItemTypes type, Image& icon, Text& label, const LocalizedString& captionForNone)
{
    label.SetObjectActive(type == ItemTypes::None);
    label.SetText(captionForNone);
    icon.SetObjectActive(type != ItemTypes::None);
    icon.SetSprite(ItemCollection::Instance->ItemCharacteristicsIconProvider->GetTypeIcon(type));
}

} // namespace

void FilterButtonController::Start()
{
    m_OptionsPanel->GetSceneObject()->SetActive(true);
    m_OptionsPanel->SetSize(Axis::Vertical, m_OptionsPanelHeight);
    m_OptionsPanelCanvasGroup->SetAlpha(0);
    // Closed, so it takes no tap until it opens.
    m_OptionsPanelCanvasGroup->BlocksRaycasts = false;
    _enumValues = EnumValues<ItemTypes>();
    // A copy is reordered, so _enumValues keeps its own order. With values None, A, B the rotation
    // by one gives A, B, None.
    std::vector<ItemTypes> types = _enumValues;
    // The entry for all types comes last.
    std::ranges::rotate(types, types.begin() + 1);
    ManageProperAmountOfPrefabInstances(m_ItemsParent, Count(types), m_DropdownItems, m_DropdownItemTemplate);
    for (int i = 0; i < Count(types); i++) {
        const ItemTypes type = types[i];
        const Ref<DropdownItem>& item = m_DropdownItems[i];
        // Entries that were already in the list may be inactive, and the call above does not
        // switch them on.
        item->GetSceneObject()->SetActive(true);
        item->GetSceneObject()->SetName(EnumName(type));
        if (type != ItemTypes::None) {
            item->m_Button->SetInteractable(false);
            item->m_Button->OnClick.Clear();
        }
        ShowType(type, *item->m_Icon, *item->m_Label, AllLabel);
        if (type == ItemTypes::None)
            item->m_Button->OnClick.Clear();
        item->m_Button->OnClick.Subscribe(this, [this, type] { Choose(type); });
    }
    UpdateVisual();
    m_Button->OnClick.Subscribe(this, &FilterButtonController::ToggleOptions);
}

// Value is set before the event, so a listener that reads it finds the new type. Picking the
// current type again still raises the event.
void FilterButtonController::Choose(ItemTypes type)
{
    Value = type;
    FilterChangeEvent.Raise(type);
    UpdateVisual();
    ToggleOptions();
}

void FilterButtonController::UpdateVisual() { ShowType(Value, *m_Icon, *m_Label, FilterLabel); }

void FilterButtonController::ToggleOptions() { ShowOptions(!_showOptions); }

void FilterButtonController::ShowOptions(bool show)
{
    _showOptions = show;
    // An invisible list must not take a tap, nor its entries.
    m_OptionsPanelCanvasGroup->BlocksRaycasts = show;
    for (const Ref<DropdownItem>& item : m_DropdownItems)
        if (item)
            item->m_Button->SetInteractable(show);
    // A quick second tap would otherwise leave two sequences pulling at the same size and alpha.
    _sequence.Kill();
    // The size tween takes both axes, so the present width is passed back to change the height
    // alone.
    const float width = m_OptionsPanel->Size().x;
    _sequence = Sequence::Create(this);
    if (show) {
        _sequence.Append(Tween::Fade(m_OptionsPanelCanvasGroup, 1, 0.1f).SetEase(Ease::OutSine))
            .Join(Tween::Size(m_OptionsPanel, Vec2(width, m_OptionsPanelHeightExpanded), 0.15f).SetEase(Ease::OutSine))
            .SetDelay(0.05f);
    } else {
        // Folding comes first and fading second, 0.15 + 0.1 = 0.25 seconds in all, so the list
        // stays visible while it shrinks. Opening runs both together.
        _sequence.Append(Tween::Size(m_OptionsPanel, Vec2(width, m_OptionsPanelHeight), 0.15f).SetEase(Ease::InSine))
            .Append(Tween::Fade(m_OptionsPanelCanvasGroup, 0, 0.1f).SetEase(Ease::InSine));
    }
}

void FilterButtonController::ResetFilter()
{
    Value = ItemTypes::None;
    UpdateVisual();
    // Closed for real: a list left marked open would spend the next press closing what is already hidden.
    ShowOptions(false);
    // ShowOptions has just started a closing animation. It is dropped and its end state set
    // directly, so the list is shut at once.
    _sequence.Kill();
    m_OptionsPanel->SetSize(Axis::Vertical, m_OptionsPanelHeight);
    m_OptionsPanelCanvasGroup->SetAlpha(0);
}

} // namespace Pelanor
