#include "game/world/cargo/CargoItemUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/utilities/Helper.h"
#include "game/data/collectibles/ICollectibleItemData.h"

namespace Pelanor {

REGISTER(CargoItemUI, m_Icon, m_AmountText, m_LayoutGroup);

void CargoItemUI::Initialize(Ref<ICollectibleItemData> item, const CollectibleItemDataToAmount& amounts)
{
    TargetItemData = item;
    m_Icon->SetSprite(item->GetIcon());
    _data = &amounts;
    IsInitialized = true;
    // It may be drawn before its next frame.
    Update();
}

void CargoItemUI::Clear()
{
    IsInitialized = false;
    _data = nullptr;
    SetObjectActive(false);
}

// Marked rather than switched on for three frames, as the bar does: a group switched off stops measuring for its
// parent, and the fitted rows would shrink.
void CargoItemUI::RebuildLayout() { m_LayoutGroup->MarkDirty(); }

void CargoItemUI::Update()
{
    if (!IsInitialized)
        return;
    const int64_t amount = _data->ValueOr(TargetItemData);
    if (std::exchange(_currentValue, amount) != amount)
        m_AmountText->SetText(Helper::GetRoundUpNumbersAsString(amount));
}

} // namespace Pelanor
