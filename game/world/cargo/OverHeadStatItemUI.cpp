#include "game/world/cargo/OverHeadStatItemUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/utilities/Helper.h"
#include "game/data/collectibles/ICollectibleItemData.h"

namespace Pelanor {

REGISTER(OverHeadStatItem, m_ItemIcon, m_ItemAmountText, m_LayoutGroup);
REGISTER(OverHeadStatItemUI, m_UIItems, m_LayoutGroup);

void OverHeadStatItem::Initialize(Ref<Sprite> icon, int64_t amount)
{
    m_ItemIcon->SetSprite(icon);
    m_ItemAmountText->SetText(Helper::GetRoundUpNumbersAsString(amount));
    m_LayoutGroup->MarkDirty();
}

void OverHeadStatItemUI::UpdateDroppableUI()
{
    for (const Ref<OverHeadStatItem>& slot : m_UIItems)
        slot->SetObjectActive(false);
}

void OverHeadStatItemUI::InitializeDroppableItem(int index, Ref<ICollectibleItemData> item, int64_t amount)
{
    if (!InRange(m_UIItems, index) || !item)
        return;
    m_UIItems[index]->Initialize(item->GetIcon(), amount);
    m_UIItems[index]->SetObjectActive(true);
}

void OverHeadStatItemUI::RebuildLayout() { m_LayoutGroup->MarkDirty(); }

} // namespace Pelanor
