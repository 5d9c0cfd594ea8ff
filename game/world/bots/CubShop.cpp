/*
 * Builds the bot shop's upgrade rows and decides when the shop may be used. On creation one row is
 * made for each of the three delivery stats, all from the same CubManager data. A shop that starts
 * locked then listens to its unlocker, whose event makes it announce that CanInteract may now
 * answer differently. The screen class is separate: it wires the close button and waits for the
 * gameplay scene before it takes the UI camera.
 */
#include "game/world/bots/CubShop.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "game/world/bots/CubManager.h"
#include "game/world/structures/StructureUnlocker.h"

namespace Pelanor::Cub_Shop {

REGISTER(CubShop, m_IsUnlockedFromStart, m_Unlocker, m_RowTemplate, m_UpgradeItemsParent, m_CubManager);
REGISTER(CubShopUI, m_CloseButton);

void CubShop::OnCreate()
{
    Base::OnCreate();
    const Ref<CubShopUpgradeData> data = m_CubManager->DeliverUpgradeData;
    const auto row = [&](Ref<UpgradableStatSo> stat) {
        const Ref<UpgradeStatItemBotShop> item = Instantiate(m_RowTemplate, m_UpgradeItemsParent->GetTransform());
        item->Initialize(stat, stat->GetCurrentTierCurrency(), stat->CurrentTier, stat->TierCount, data);
        return item;
    };
    _deliverQuantityItem = row(data->SpawnQuantity);
    _deliverCargoSpaceItem = row(data->CargoSpace);
    _deliverMovementSpeedItem = row(data->MovementSpeed);
    m_UpgradeItemsParent->SetEnabled(true);
    m_UpgradeItemsParent->MarkDirty();
    // A shop that is open from the start has nothing to wait for, so it never subscribes.
    if (!m_IsUnlockedFromStart && m_Unlocker)
        m_Unlocker->OnUnlocked.Subscribe(this, &CubShop::OnUnlocked);
}

void CubShop::OnDestroy()
{
    Base::OnDestroy();
    if (m_Unlocker)
        m_Unlocker->OnUnlocked.Unsubscribe(this, &CubShop::OnUnlocked);
}

bool CubShop::CanInteract() const
{
    // Without an unlocker, a shop that is not open from the start can never be entered.
    return Base::CanInteract() && (m_IsUnlockedFromStart || (m_Unlocker && m_Unlocker->IsUnlocked));
}

} // namespace Pelanor::Cub_Shop

namespace Pelanor::Cub_Shop {

void CubShopUI::Start()
{
    Base::Start();
    m_CloseButton->OnClick.Subscribe(this, [this] { StructureScreens::Close(*this); });
    // The screen can start after the gameplay scene has loaded; waiting for the event then would
    // leave the canvas without its camera.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        OnGameplaySceneLoaded();
    else
        LevelController::OnGameplaySceneLoaded.Subscribe(this, &CubShopUI::OnGameplaySceneLoaded);
}

void CubShopUI::AfterShow() { StructureScreens::AfterShow(*m_CloseButton); }

void CubShopUI::BeforeHide() { StructureScreens::BeforeHide(*m_CloseButton); }

void CubShopUI::OnDestroy()
{
    // The event is static and outlives the screen, which may be destroyed before the scene loads.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &CubShopUI::OnGameplaySceneLoaded);
    Base::OnDestroy();
}

void CubShopUI::OnGameplaySceneLoaded()
{
    // One camera assignment is enough, so the first call ends the subscription.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &CubShopUI::OnGameplaySceneLoaded);
    if (CameraController::Instance)
        m_Canvas->SetCamera(CameraController::Instance->UICamera());
}

} // namespace Pelanor::Cub_Shop
