#include "game/progression/blessings/BlessingButtonState.h"

#include "engine/content/Register.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingButtonState, m_Background, m_Icon, m_Arrow, m_IconOutline, m_VisualStates);

void BlessingButtonState::InitializeButton(Ref<BlessingItem> item)
{
    if (!_blessingItem)
        BlessingManager::OnStatBlessingItemUpdated.Subscribe(this, &BlessingButtonState::UpdateVisual);
    _blessingItem = item;
    m_Icon->SetSprite(item->Data.Stat()->Icon);
    UpdateVisual();
}

void BlessingButtonState::UpdateVisual()
{
    const bool isRunning = BlessingManager::Instance->IsActive(_blessingItem->Data.BoostType());
    const BlessingVariantType look =
        isRunning ? _blessingItem->GetBlessingVariantType() : BlessingVariantType::IsAvailable;
    for (const VisualState& state : m_VisualStates) {
        if (state.BlessingVariantType != look)
            continue;
        m_Background->SetSprite(state.Background);
        m_Arrow->SetSprite(state.Arrow);
        m_IconOutline->SetColor(state.IconOutlineColor);
    }
}

} // namespace Pelanor
