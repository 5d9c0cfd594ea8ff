#include "game/world/cargo/OverHeadStatItemUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/utilities/Helper.h"
#include "game/data/collectibles/ICollectibleItemData.h"

namespace Pelanor {

REGISTER(OverHeadLayout, m_LayoutGroup);
REGISTER(OverHeadStatItem, m_ItemIcon, m_ItemAmountText);
REGISTER(OverHeadStatItemUI, m_UIItems, GetUIItems);

void OverHeadLayout::RebuildLayout()
{
    _rebuildRequired = true;
    _rebuild.Stop();
    // A hidden row can run no routine; it lays itself out when it is shown.
    if (GetSceneObject()->IsActiveInHierarchy())
        _rebuild = StartRoutine(Rebuild());
}

Routine OverHeadLayout::Rebuild()
{
    constexpr int FrameCount = 3;
    m_LayoutGroup->SetEnabled(true);
    m_LayoutGroup->MarkDirty();
    co_await Frames(FrameCount);
    m_LayoutGroup->SetEnabled(false);
    if (GetSceneObject()->IsActiveInHierarchy())
        _rebuildRequired = false;
}

void OverHeadLayout::OnEnable()
{
    // A rebuild cut off by a deactivation is finished now.
    if (_rebuildRequired)
        RebuildLayout();
}

void OverHeadStatItem::Initialize(Ref<Sprite> icon, int64_t amount)
{
    m_ItemIcon->SetSprite(icon);
    m_ItemAmountText->SetText(Helper::GetRoundUpNumbersAsString(amount));
    RebuildLayout();
}

void OverHeadStatItemUI::UpdateDroppableUI()
{
    for (const Ref<OverHeadStatItem>& slot : m_UIItems)
        slot->SetObjectActive(false);
}

void OverHeadStatItemUI::GetUIItems() { m_UIItems = GetComponentsInChildren<OverHeadStatItem>(Inactive::Include); }

void OverHeadStatItemUI::InitializeDroppableItem(int index, Ref<ICollectibleItemData> item, int64_t amount)
{
    if (!InRange(m_UIItems, index) || !item)
        return;
    m_UIItems[index]->Initialize(item->GetIcon(), amount);
    m_UIItems[index]->SetObjectActive(true);
    _isFilled = true;
}

} // namespace Pelanor
