#include "game/world/cargo/OverHeadStatItemUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/utilities/Helper.h"
#include "game/data/collectibles/ICollectibleItemData.h"

namespace Pelanor {

REGISTER(OverHeadStatItem, m_ItemIcon, m_ItemAmountText, m_LayoutGroup);
REGISTER(OverHeadStatItemUI, m_UIItems, m_LayoutGroup, GetUIItems);

namespace {

// The icon and its row lay out alike: their group runs for three frames after each change and rests in between.
// The mark stays set while the object is hidden, so that showing it again finishes the rebuild.
void RebuildOverHeadLayout(Component& owner, Ref<LayoutGroup> layoutGroup, bool& rebuildRequired,
                           RoutineHandle& rebuild)
{
    rebuildRequired = true;
    rebuild.Stop();
    // A hidden object can run no routine; it lays itself out when it is shown.
    if (!owner.GetSceneObject()->IsActiveInHierarchy())
        return;
    // The routine ends with the object's activity, so the owner and its mark outlive it.
    Component* self = &owner;
    bool* required = &rebuildRequired;
    rebuild = owner.StartRoutine([self, layoutGroup, required]() -> Routine {
        constexpr int FrameCount = 3;
        layoutGroup->SetEnabled(true);
        layoutGroup->MarkDirty();
        co_await Frames(FrameCount);
        layoutGroup->SetEnabled(false);
        if (self->GetSceneObject()->IsActiveInHierarchy())
            *required = false;
    });
}

} // namespace

void OverHeadStatItem::RebuildLayout() { RebuildOverHeadLayout(*this, m_LayoutGroup, _rebuildRequired, _rebuild); }

void OverHeadStatItem::OnEnable()
{
    if (_rebuildRequired)
        RebuildLayout();
}

void OverHeadStatItemUI::RebuildLayout() { RebuildOverHeadLayout(*this, m_LayoutGroup, _rebuildRequired, _rebuild); }

void OverHeadStatItemUI::OnEnable()
{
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
