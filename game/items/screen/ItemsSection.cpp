#include "game/items/screen/ItemsSection.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UIWidget.h"

namespace Pelanor {

REGISTER(ItemsSection, m_HeaderParent, m_HeaderText, m_ContentParent);

void ItemsSection::CacheReferences()
{
    if (!_gridLayoutGroup)
        _gridLayoutGroup = m_ContentParent->GetComponent<GridLayout>();
    if (!_rectTransform)
        _rectTransform = RectOf(this);
    if (!_gridViewRectTransform)
        _gridViewRectTransform = RectOf(m_ContentParent);
}

void ItemsSection::OnEnable()
{
    CacheReferences();
    // Whoever turns the section back on (leaving merge mode) need not know whether it has anything to show.
    RefreshVisibility();
    // Before its first layout the section has no width yet, and one narrower than a card still holds a column:
    // either would give the grid no width or a negative one.
    if (!_gridLayoutGroup || _rectTransform->Width() <= 0)
        return;
    // As wide as its full rows, so that a short last row starts where the others do.
    const int columns = std::max(GetMaxItemInRow(), 1);
    const float width = _gridLayoutGroup->CellSize.x * static_cast<float>(columns) +
                        _gridLayoutGroup->Spacing.x * static_cast<float>(columns - 1);
    _gridViewRectTransform->SetSize(Axis::Horizontal, width);
    // The section's own layout would stretch it back.
    if (const Ref<LayoutElement> element = m_ContentParent->GetComponent<LayoutElement>()) {
        element->SetPreferred(Axis::Horizontal,
                              width + _gridLayoutGroup->Padding.left + _gridLayoutGroup->Padding.right);
        element->SetFlexible(Axis::Horizontal, 0);
    }
}

int ItemsSection::GetMaxItemInRow() const
{
    const Ref<GridLayout> grid = _gridLayoutGroup ? _gridLayoutGroup : m_ContentParent->GetComponent<GridLayout>();
    if (!grid)
        return 1;
    const float room = RectOf(this)->Width() - grid->Padding.left - grid->Padding.right;
    return Numbers::FloorToInt((room + grid->Spacing.x) / (grid->CellSize.x + grid->Spacing.x));
}

void ItemsSection::Initialize(int count, const Ref<IItemDataView>& original)
{
    RemoveDummyCards();
    ItemCards.clear();
    ItemCards.reserve(count);
    const Ref<SceneObject> source = original->GetSceneObject();
    for (int i = 0; i < count; ++i)
        ItemCards.push_back(Instantiate(source, m_ContentParent)->GetComponent<IItemDataView>());
}

void ItemsSection::RemoveDummyCards()
{
    std::vector<Ref<IItemDataView>> views = GetComponentsInChildren<IItemDataView>();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (dynamic_cast<Component*>(view->Get()))
            (*view)->GetSceneObject()->SetActive(false);
}

bool ItemsSection::HasShownCards() const
{
    for (Transform* card : m_ContentParent->ChildSpan())
        if (card->GetSceneObject()->IsActiveSelf())
            return true;
    return false;
}

void ItemsSection::RefreshVisibility()
{
    const bool shown = HasShownCards();
    m_HeaderParent->GetSceneObject()->SetActive(shown);
    m_ContentParent->GetSceneObject()->SetActive(shown);
    GetSceneObject()->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(!shown);
}

void InventoryUIStateController::Execute() const
{
    for (const GameObjectBool& entry : m_ThingsToToggleWhenMerge)
        entry.m_GameObject->SetActive(entry.m_State);
    for (const Ref<UIWidget>& widget : m_WidgetsToShow)
        widget->Show();
    for (const Ref<UIWidget>& widget : m_WidgetsToHide)
        widget->Hide();
}

} // namespace Pelanor
