/*
 * Drives the farm's screen: the panel mirrors the store and collects from it, while the controller
 * runs the stat rows and the level-up button. Both finish their setup once the gameplay scene is
 * loaded, at once if it already is, otherwise through an event. Upgrades come back as events from
 * the shared upgrade data, and UpdateValues then recomputes the two limit flags before
 * UpdateVisual redraws from them. The level-up button appears when the current level's upgrades
 * are used up and a further level exists.
 */
#include "game/world/farms/MeatFarmUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/StatUpgradeButton.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "game/shops/ads/AdManager.h"
#include "game/world/farms/MeatFarm.h"
#include "game/world/farms/MeatFarmUpgradeData.h"

namespace Pelanor {

REGISTER(MeatFarmUI, m_CloseButton, m_CollectButton, m_MeatAmountText, m_MeatSlider, m_MeatFarm, m_ShowSequence);
REGISTER(FarmLevelStar, m_LevelText, LocalizedLevel, LocalizedLevelMax);
REGISTER(MeatFarmUpgradeController, m_MeatFarmUpgradeData, LocalizedMeatFarmHeader, m_UpgradeButton, m_LevelText,
         m_HeaderText, m_LevelSlider, m_CurrentFarmLevelStar, m_NextFarmLevelStar, m_RowTemplate, m_UpgradeItemsParent,
         m_MeatFarm, m_FarmStatUpgradeMainCurrency, m_FarmLevelUpgradeMainCurrency);

void MeatFarmUI::Start()
{
    Base::Start();
    m_CloseButton->OnClick.Subscribe(this, [this] { StructureScreens::Close(*this); });
    m_CollectButton->OnClick.Subscribe(this, &MeatFarmUI::OnCollectClick);
    // If the scene is already loaded, the event may have passed, so the handler is called directly
    // instead of waiting for it.
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        OnGameplaySceneLoaded();
    else
        LevelController::OnGameplaySceneLoaded.Subscribe(this, &MeatFarmUI::OnGameplaySceneLoaded);
}

void MeatFarmUI::OnDestroy()
{
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &MeatFarmUI::OnGameplaySceneLoaded);
    Base::OnDestroy();
}

void MeatFarmUI::OnGameplaySceneLoaded()
{
    // Dropping the subscription first makes this a one-time step; it does no harm when Start
    // called it directly.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &MeatFarmUI::OnGameplaySceneLoaded);
    if (CameraController::Instance)
        m_Canvas->SetCamera(CameraController::Instance->UICamera());
}

void MeatFarmUI::OnCollectClick()
{
    AudioManager::ButtonClick();
    m_MeatFarm->CollectMeat();
}

void MeatFarmUI::Update()
{
    if (!IsVisible())
        return;
    // The bar eases towards the real value: a frame of 0.02 seconds closes a tenth of the gap. The
    // clamp stops frames longer than 0.2 seconds from overshooting.
    const float step = std::clamp(Time::Delta() * 5, 0.0f, 1.0f);
    m_MeatSlider->SetValue(Math::Lerp(m_MeatSlider->Value(), m_MeatFarm->StoragePercentage(), step));
    m_MeatAmountText->SetText(m_MeatFarm->StorageText());
}

void MeatFarmUI::BeforeShow()
{
    Base::BeforeShow();
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    m_ShowSequence->Play();
}

void MeatFarmUI::AfterShow() { StructureScreens::AfterShow(*m_CloseButton); }

void MeatFarmUI::BeforeHide()
{
    StructureScreens::BeforeHide(*m_CloseButton);
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void FarmLevelStar::SetStars(int levelIndex)
{
    Base::SetStars(levelIndex);
    // The index counts from zero. With five stars, index 4 is labelled as level 5, while index 5
    // needs a sixth star and gets the maximum label.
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

Ref<UpgradableStatSo> MeatFarmUpgradeController::CurrentFarmIncome() const
{
    return m_MeatFarmUpgradeData->GetCurrentIncome();
}

Ref<UpgradableStatSo> MeatFarmUpgradeController::CurrentFarmCapacity() const
{
    return m_MeatFarmUpgradeData->GetCurrentCapacity();
}

void MeatFarmUpgradeController::CollectMeat(int amount) const { m_MeatFarmUpgradeData->CollectMeat(amount); }

void MeatFarmUpgradeController::OnCreate()
{
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded)
        Initialize();
    else
        LevelController::OnGameplaySceneLoaded.Subscribe(this, &MeatFarmUpgradeController::Initialize);
}

void MeatFarmUpgradeController::OnDestroy()
{
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &MeatFarmUpgradeController::Initialize);
    m_MeatFarmUpgradeData->StatUpgradeEvent.Unsubscribe(this, &MeatFarmUpgradeController::OnStatUpgraded);
    m_MeatFarmUpgradeData->OnFarmUpgraded.Unsubscribe(this, &MeatFarmUpgradeController::UpdateFarmVisual);
}

// Builds the rows and binds the button before subscribing to the upgrade data, because the
// handlers use the rows. The closing UpdateValues brings the screen in line with the progress
// already made.
void MeatFarmUpgradeController::Initialize()
{
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &MeatFarmUpgradeController::Initialize);
    _farmIncomeStatItem = CreateRow(CurrentFarmIncome());
    _farmCapacityStatItem = CreateRow(CurrentFarmCapacity());
    m_UpgradeItemsParent->SetEnabled(true);
    m_UpgradeItemsParent->MarkDirty();

    // The button's first binding drops the handlers added before it.
    m_UpgradeButton->Initialize(m_MeatFarmUpgradeData->FarmLevelStatSo, m_FarmLevelUpgradeMainCurrency);
    m_UpgradeButton->OnUpgradeButtonClickEvent.Subscribe(this,
                                                         &MeatFarmUpgradeController::OnFarmLevelUpgradeButtonClick);
    // Hidden to begin with, as UpdateVisual can show the button but never hides it.
    UpgradeButtonParent()->SetObjectActive(false);

    m_MeatFarmUpgradeData->StatUpgradeEvent.Subscribe(this, &MeatFarmUpgradeController::OnStatUpgraded);
    m_MeatFarmUpgradeData->OnFarmUpgraded.Subscribe(this, &MeatFarmUpgradeController::UpdateFarmVisual);
    UpdateValues();
}

Ref<UpgradeStatItemFarm> MeatFarmUpgradeController::CreateRow(Ref<UpgradableStatSo> stat)
{
    const Ref<UpgradeStatItemFarm> row = Instantiate(m_RowTemplate, m_UpgradeItemsParent->GetTransform());
    row->Initialize(m_MeatFarmUpgradeData, stat, m_FarmStatUpgradeMainCurrency);
    // Subscribed after the row's own Initialize, and just once per row; UpdateFarmVisual later
    // initializes the same rows again without subscribing anew.
    row->OnUpgradeButtonSucceeded.Subscribe(this, &MeatFarmUpgradeController::OnStatUpgradeButtonClick);
    return row;
}

Ref<Transform> MeatFarmUpgradeController::UpgradeButtonParent() const
{
    // The parent is what gets shown and hidden, so whatever else sits under it goes with the
    // button.
    return m_UpgradeButton->GetTransform()->Parent();
}

void MeatFarmUpgradeController::OnStatUpgradeButtonClick()
{
    // The set's own event came before the upgrade was counted.
    if (!_hasReachedCurrentMax)
        UpdateValues();
}

void MeatFarmUpgradeController::OnFarmLevelUpgradeButtonClick()
{
    UpgradeButtonParent()->SetObjectActive(false);
    m_MeatFarmUpgradeData->UpgradeMeatFarm();
    // Cleared for the new level, because OnStatUpgradeButtonClick skips its refresh while this is
    // set.
    _hasReachedCurrentMax = false;
}

void MeatFarmUpgradeController::UpdateFarmVisual()
{
    UpdateValues();
    // Each farm level has its own pair of stats, so the existing rows are bound to the new pair;
    // otherwise they would go on showing the old level's.
    _farmIncomeStatItem->Initialize(m_MeatFarmUpgradeData, CurrentFarmIncome(), m_FarmStatUpgradeMainCurrency);
    _farmCapacityStatItem->Initialize(m_MeatFarmUpgradeData, CurrentFarmCapacity(), m_FarmStatUpgradeMainCurrency);
}

void MeatFarmUpgradeController::UpdateValues()
{
    const Ref<MeatFarmUpgradeData> data = m_MeatFarmUpgradeData;
    // Compares the upgrades made with the limit of the current farm level, not with the farm level
    // itself.
    _hasReachedCurrentMax = data->CurrentLevel() == CurrentLevelMax();
    // The last level's threshold is a count of upgrades, not of levels, so the stat's own end settles it as well:
    // otherwise the last level would offer a level-up that cannot happen.
    _hasReachedMax = data->GetCurrentFarmLevel() == TotalUpgrade() || data->FarmLevelStatSo->IsMax();
    UpdateVisual();
}

void MeatFarmUpgradeController::UpdateVisual()
{
    const int level = m_MeatFarmUpgradeData->GetCurrentFarmLevel();
    const int upgrades = m_MeatFarmUpgradeData->CurrentLevel();
    m_HeaderText->SetText(fmt::format("{} {}", LocalizedMeatFarmHeader.Get(), level));
    // Levels count from one and stars from zero: at level 3 the current stars get index 2 and the
    // next ones index 3.
    m_CurrentFarmLevelStar->SetStars(level - 1);
    m_NextFarmLevelStar->SetStars(level);
    // Runs from zero to the level's limit, so 7 upgrades out of 10 fill 0.7 of the bar.
    m_LevelSlider->SetFillAmount(
        Math::InverseLerp(0, static_cast<float>(CurrentLevelMax()), static_cast<float>(upgrades)));
    Log::Info("[Farm] CurrentLevel: {}, CurrentMaxLevel: {}", upgrades, CurrentLevelMax());
    m_LevelText->SetText(fmt::format("{}/{}", upgrades, CurrentLevelMax()));
    if (_hasReachedCurrentMax && !_hasReachedMax)
        UpgradeButtonParent()->SetObjectActive(true);
}

void MeatFarmUpgradeController::OnUpgradeButtonSucceeded()
{
    // Restarting the clock also saves; the meat already in the store stays there.
    m_MeatFarm->UpdateMeatCollectionTimeToNow();
    m_MeatFarmUpgradeData->UpgradeMeatFarm();
}

} // namespace Pelanor
