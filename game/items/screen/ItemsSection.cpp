#include "game/items/screen/ItemsSection.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UIWidget.h"

namespace Pelanor {

REGISTER(ItemsSection, m_HeaderText, m_ContentParent);

int ItemsSection::GetMaxItemInRow() const
{
    const Ref<GridLayout> grid = m_ContentParent->GetComponent<GridLayout>();
    if (!grid)
        return 1;
    const float room = RectOf(this)->Width() - grid->Padding.left - grid->Padding.right;
    return static_cast<int>((room + grid->Spacing.x) / (grid->CellSize.x + grid->Spacing.x));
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
