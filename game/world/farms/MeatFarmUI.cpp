#include "game/world/farms/MeatFarmUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/StatUpgradeButton.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "game/shops/ads/AdManager.h"
#include "game/world/farms/MeatFarm.h"
#include "game/world/farms/MeatFarmUpgradeData.h"

namespace Pelanor {

REGISTER(MeatFarmUI, m_CollectButton, m_MeatAmountText, m_MeatSlider, m_MeatFarm, m_ShowSequence);
REGISTER(FarmLevelStar, m_LevelText, LocalizedLevel, LocalizedLevelMax);
REGISTER(MeatFarmUpgradeController, m_MeatFarmUpgradeData, LocalizedMeatFarmHeader, m_UpgradeButton, m_LevelText,
         m_HeaderText, m_LevelSlider, m_CurrentFarmLevelStar, m_NextFarmLevelStar, m_RowTemplate, m_UpgradeItemsParent,
         m_MeatFarm, m_FarmStatUpgradeMainCurrency, m_FarmLevelUpgradeMainCurrency);

void MeatFarmUI::Start()
{
    Base::Start();
    m_CollectButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        m_MeatFarm->CollectMeat();
    });
}

void MeatFarmUI::Update()
{
    if (!IsVisible())
        return;
    m_MeatSlider->SetValue(Math::Lerp(m_MeatSlider->Value(), m_MeatFarm->StoragePercentage(), Time::Delta() * 5));
    m_MeatAmountText->SetText(m_MeatFarm->StorageText());
}

void MeatFarmUI::BeforeShow()
{
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    m_ShowSequence->Play();
}

void MeatFarmUI::BeforeHide()
{
    Base::BeforeHide();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void FarmLevelStar::SetStars(int levelIndex)
{
    Base::SetStars(levelIndex);
    // Below the first star it reads level 0: the market shows so the levels not yet bought.
    m_LevelText->SetText(Count(m_Stars) < levelIndex + 1 ? LocalizedLevelMax.Get()
                                                         : fmt::format("{} {}", LocalizedLevel.Get(), levelIndex + 1));
}

int MeatFarmUpgradeController::TotalUpgrade() const
{
    return static_cast<int>(m_MeatFarmUpgradeData->GetTotalMeatFarmUpgrade());
}

int MeatFarmUpgradeController::CurrentLevelMax() const
{
    return static_cast<int>(m_MeatFarmUpgradeData->GetCurrentFarmStatMaxLevel());
}

bool MeatFarmUpgradeController::IsReadyForNextLevelUpgrade() const
{
    return m_MeatFarmUpgradeData->IsCurrentLevelMax() && !m_MeatFarmUpgradeData->FarmLevelStatSo->IsMax();
}

void MeatFarmUpgradeController::OnCreate()
{
    LevelController::WhenGameplaySceneLoaded({this, &MeatFarmUpgradeController::Initialize});
}

void MeatFarmUpgradeController::Initialize()
{
    _farmIncomeStatItem = CreateRow();
    _farmCapacityStatItem = CreateRow();
    m_MeatFarmUpgradeData->OnFarmUpgraded.Subscribe(this, &MeatFarmUpgradeController::UpdateFarmVisual);
    m_MeatFarmUpgradeData->StatUpgradeEvent.Subscribe(this, [this](Ref<UpgradableStatSo>) { UpdateVisual(); });
    UpdateFarmVisual();
    // After the button's first initialization, which drops the handlers added before it.
    m_UpgradeButton->OnUpgradeButtonClickEvent.Subscribe(this, [this] { m_MeatFarmUpgradeData->UpgradeMeatFarm(); });
}

Ref<UpgradeStatItemFarm> MeatFarmUpgradeController::CreateRow()
{
    const Ref<UpgradeStatItemFarm> row = Instantiate(m_RowTemplate, m_UpgradeItemsParent);
    // The set's own event comes before the upgrade is counted.
    row->OnUpgradeButtonSucceeded.Subscribe(this, &MeatFarmUpgradeController::UpdateVisual);
    return row;
}

void MeatFarmUpgradeController::UpdateFarmVisual()
{
    const Ref<MeatFarmUpgradeData> data = m_MeatFarmUpgradeData;
    _farmIncomeStatItem->Initialize(data, data->GetCurrentIncome(), m_FarmStatUpgradeMainCurrency);
    _farmCapacityStatItem->Initialize(data, data->GetCurrentCapacity(), m_FarmStatUpgradeMainCurrency);
    m_UpgradeButton->Initialize(data->FarmLevelStatSo, m_FarmLevelUpgradeMainCurrency);
    UpdateVisual();
}

void MeatFarmUpgradeController::UpdateVisual()
{
    const int level = m_MeatFarmUpgradeData->GetCurrentFarmLevel();
    const int upgrades = m_MeatFarmUpgradeData->CurrentLevel();
    m_HeaderText->SetText(fmt::format("{} {}", LocalizedMeatFarmHeader.Get(), level));
    m_CurrentFarmLevelStar->SetStars(level - 1);
    m_NextFarmLevelStar->SetStars(level);
    m_LevelSlider->SetFillAmount(
        Math::InverseLerp(0, static_cast<float>(CurrentLevelMax()), static_cast<float>(upgrades)));
    Log::Info("[Farm] CurrentLevel: {}, CurrentMaxLevel: {}", upgrades, CurrentLevelMax());
    m_LevelText->SetText(fmt::format("{}/{}", upgrades, CurrentLevelMax()));
    m_UpgradeButton->GetTransform()->Parent()->SetObjectActive(IsReadyForNextLevelUpgrade());
}

void MeatFarmUpgradeController::OnUpgradeButtonSucceeded()
{
    m_MeatFarm->UpdateMeatCollectionTimeToNow();
    m_MeatFarmUpgradeData->UpgradeMeatFarm();
}

} // namespace Pelanor
