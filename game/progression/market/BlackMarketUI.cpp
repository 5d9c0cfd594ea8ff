#include "game/progression/market/BlackMarketUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/market/BlackMarketUpgradeController.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

namespace Pelanor {

REGISTER(BlackMarketUI, m_BlackMarketController, m_UpgradeButtonParent, LevelArrowStatObj, m_LeftLevelImage,
         m_RightLevelImage, m_BlackMarketLevelStats, m_ScrollRect);

void BlackMarketUI::Start()
{
    StructureScreen::Start();
    m_BlackMarketController->OnBlackMarketUpgraded.Subscribe(this, &BlackMarketUI::OnBlackMarketUpgraded);
}

void BlackMarketUI::ShowUpgradeButton(bool show)
{
    if (show && !m_UpgradeButtonParent->IsActiveSelf())
        Tween::Scale(m_UpgradeButtonParent->GetTransform(), 1, 0.4f).From(0).SetEase(Ease::OutBack);
    m_UpgradeButtonParent->SetActive(show);
}

void BlackMarketUI::BeforeShow()
{
    StructureScreen::BeforeShow();
    AdManager::Instance->SuppressBanner(this);
    UpdateBlackMarketStatsVisual();
}

void BlackMarketUI::AfterShow()
{
    StructureScreen::AfterShow();
    if (const Ref<UpgradeStatItemBlackMarket> row = m_BlackMarketController->RowToFocus())
        StartRoutine(ScrollViewFocusFunctions::FocusOnItemRoutine(m_ScrollRect, RectOf(row), 2.5f));
}

void BlackMarketUI::BeforeHide()
{
    StructureScreen::BeforeHide();
    if (_showingPlayerUpgradeAnimation)
        AdManager::Instance->SuppressBanner(this);
    else
        AdManager::Instance->UnsuppressBanner(this);
}

void BlackMarketUI::UpdateBlackMarketStatsVisual()
{
    const Ref<BlackMarketUpgradeData> market = m_BlackMarketController->UpgradeData();
    const auto [current, next] = market->GetCurrentAndNextTierIcons();
    m_LeftLevelImage->SetSprite(current);
    m_RightLevelImage->SetSprite(next);
    m_RightLevelImage->SetObjectActive(!market->IsMarketLevelMax());
    LevelArrowStatObj->SetActive(!market->IsMarketLevelMax());

    const std::vector<std::string> bonuses = market->GetNextLevelStatList();
    for (size_t i = 0; i < m_BlackMarketLevelStats.size(); ++i)
        m_BlackMarketLevelStats[i]->SetText(i < bonuses.size() ? bonuses[i] : "");
}

void BlackMarketUI::OnBlackMarketUpgraded(int level)
{
    const auto handlers = FindComponents<PlayerModelHandler>();
    if (handlers.empty() || handlers.front()->IsMaxSkinEquipped())
        return UpdateBlackMarketStatsVisual();
    _playerModelHandler = handlers.front();
    _showingPlayerUpgradeAnimation = true;
    WorldUITutorialHandler::Instance->BlockUIInteractionTillNextTutorial();
    CallAfter(1, [this, level] {
        _playerModelHandler->OnUpgradeEffectComplete.Subscribe(this, &BlackMarketUI::ShowUI);
        PlayHide();
        _playerModelHandler->ForceUpdatePlayerModel(level - 1);
    });
}

void BlackMarketUI::ShowUI()
{
    _showingPlayerUpgradeAnimation = false;
    _playerModelHandler->OnUpgradeEffectComplete.UnsubscribeAll(this);
    WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    PlayShow();
}

} // namespace Pelanor
