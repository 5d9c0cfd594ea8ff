/*
 * Shows on a HUD sign whether one blessing runs. The manager hands the sign its item through
 * `InitializeButton`, which draws the icon and the first look; once `Start` has subscribed, the
 * manager's two events switch the look as blessings begin and end. `ShowLook` does the drawing
 * from the authored `m_VisualStates`.
 */
#include "game/progression/blessings/BlessingButtonState.h"

#include "engine/content/Register.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingButtonState, m_Background, m_Icon, m_Arrow, m_IconOutline, m_VisualStates);

void BlessingButtonState::Start()
{
    _blessingManager = BlessingManager::Instance;
    if (!_blessingManager)
        return;
    _blessingManager->OnBlessingItemActivated.Subscribe(this, &BlessingButtonState::UpdateVisualOnActivateBlessing);
    _blessingManager->OnBlessingItemDeActivated.Subscribe(this, &BlessingButtonState::UpdateVisualOnDeactivateBlessing);
}

void BlessingButtonState::OnDestroy()
{
    if (!_blessingManager)
        return;
    _blessingManager->OnBlessingItemActivated.UnsubscribeAll(this);
    _blessingManager->OnBlessingItemDeActivated.UnsubscribeAll(this);
}

// Called from the manager's `OnCreate` with a template card and again from `RegisterUI` with the
// screen's card. `_blessingManager` is set in `Start`, which may not have run by then, so the code
// below goes through `BlessingManager::Instance`.
void BlessingButtonState::InitializeButton(Ref<BlessingItem> item)
{
    _blessingItem = item;
    m_Icon->SetSprite(item->Data.Stat()->Icon);
    // Asks the manager rather than the saved start against the paid duration: that would show a longer free first use
    // as over and delete its start, which ends it at the next launch.
    const bool isRunning = BlessingManager::Instance && BlessingManager::Instance->IsActive(item->Data.BoostType());
    ShowLook(isRunning ? item->GetBlessingVariantType() : BlessingVariantType::IsAvailable);
}

// Compares boost types, not references: the event may carry another card of the same blessing than
// the one held here. A sign without an item matches nothing.
bool BlessingButtonState::IsMatchingBlessing(Ref<BlessingItem> item) const
{
    return _blessingItem && item && _blessingItem->Data.BoostType() == item->Data.BoostType();
}

void BlessingButtonState::UpdateVisualOnActivateBlessing(Ref<BlessingItem> item)
{
    if (IsMatchingBlessing(item))
        ShowLook(_blessingItem->GetBlessingVariantType());
}

void BlessingButtonState::UpdateVisualOnDeactivateBlessing(Ref<BlessingItem> item)
{
    if (IsMatchingBlessing(item))
        ShowLook(BlessingVariantType::IsAvailable);
}

// A look without an entry in the table leaves the sign as it was; of several entries for one look,
// the last wins.
void BlessingButtonState::ShowLook(BlessingVariantType look)
{
    for (const VisualState& state : m_VisualStates) {
        if (state.BlessingVariantType != look)
            continue;
        m_Background->SetSprite(state.Background);
        m_IconOutline->SetColor(state.IconOutlineColor);
        m_Arrow->SetSprite(state.Arrow);
    }
}

} // namespace Pelanor
