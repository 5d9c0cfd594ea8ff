/*
 * Drives the market's screen: its level button, bonus texts, level icons and the scroll to the row
 * worth buying next. The upgrade controller calls in to resize the layout and swap icons, while
 * this screen reads levels and stats back from it and listens for bought market levels. A bought
 * level can send the screen through a round trip: it blocks input, hides, lets the player model
 * change, and shows again when the model reports that its effect is done. One flag marks that
 * trip, and both the banner handling and the unblocking of input depend on it.
 */
#include "game/progression/market/BlackMarketUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/market/BlackMarketUIFx.h"
#include "game/progression/market/BlackMarketUpgradeController.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "game/shops/ads/AdManager.h"
#include "game/world/structures/StructureScreen.h"

namespace Pelanor {

REGISTER(BlackMarketUI, m_BlackMarketController, m_CloseButton, m_UpgradeButtonParent, LevelArrowStatObj,
         m_LeftLevelImage, m_RightLevelImage, m_BlackMarketLevelStats, m_ProgressbarRect, m_LevelFrameRect,
         m_ScrollViewRect, m_ScrollRect, m_Content, m_LayoutGroup, m_RowTemplateRect, m_ExtraPadding,
         m_DelayAutoItemScroll, m_BlackMarketUIFx);

namespace {

constexpr float LayoutSeconds = 0.25f;

/// Only the one dimension moves; the other keeps what the layout gave it.
void TweenSize(Ref<RectTransform> rect, Axis axis, float size)
{
    // A running resize of the same rectangle is stopped first, or two tweens would write its size
    // in turn. The new one starts from the size reached so far, so an interrupted change carries
    // on without a jump.
    Tween::KillOf(rect.Get());
    const float from = axis == Axis::Horizontal ? rect->Size().x : rect->Size().y;
    Tween::Value(rect, from, size, LayoutSeconds, [rect, axis](float value) {
        rect->SetSize(axis, value);
    }).SetEase(Ease::OutQuad);
}

} // namespace

REGISTER(BlackMarketLevelStatText, m_StatText);

void BlackMarketLevelStatText::SetStat(const std::string& text)
{
    // UpdateLevelStats hides every slot before it fills some, so a slot has to show itself again
    // here.
    SetObjectActive(true);
    m_StatText->SetText(text);
}

void BlackMarketUI::OnCreate()
{
    Base::OnCreate();
    // Empty until the level button first pops.
    _updateBlackmarketbuttonSequence = Sequence::Create(this).Paused();
}

void BlackMarketUI::Start()
{
    Base::Start();
    m_CloseButton->OnClick.Subscribe(this, [this] { StructureScreens::Close(*this); });
    LevelController::WhenGameplaySceneLoaded({this, &BlackMarketUI::OnGameplaySceneLoaded});
    m_BlackMarketController->OnBlackMarketUpgraded.Subscribe(this, &BlackMarketUI::OnBlackMarketUpgraded);
}

void BlackMarketUI::OnDestroy()
{
    // The screen can be destroyed before the scene has loaded, so this subscription may still be
    // open.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &BlackMarketUI::OnGameplaySceneLoaded);
    if (m_BlackMarketController)
        m_BlackMarketController->OnBlackMarketUpgraded.Unsubscribe(this, &BlackMarketUI::OnBlackMarketUpgraded);
    Base::OnDestroy();
}

void BlackMarketUI::OnGameplaySceneLoaded()
{
    // The setup is needed once per screen, so the handler takes itself off the event.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &BlackMarketUI::OnGameplaySceneLoaded);
    // Only the first handler found is used. With none, the reference stays empty and a bought
    // level refreshes the screen without hiding it.
    if (const auto handlers = FindComponents<PlayerModelHandler>(); !handlers.empty())
        _playerModelHandler = handlers.front();
    if (const auto canvas = GetComponentInParent<Canvas>(); canvas && CameraController::Instance)
        canvas->SetCamera(CameraController::Instance->UICamera());
}

// Switches between two layouts. With the button the bar narrows from 989 to 705, the level frame
// grows from 350 to 425 and the row list shrinks from 1060 to 985, so frame and list together stay
// at 1410. The frame and list values are applied as heights, although their names say width.
void BlackMarketUI::ShowUpgradeButton(bool showUpgradeButton)
{
    const Ref<Transform> button = m_UpgradeButtonParent->GetTransform();
    // At the maximum level the button's object stays visible whatever the caller asks for.
    const bool withButton = showUpgradeButton || m_BlackMarketController->IsMax();
    if (!withButton) {
        // The pulse must stop before the scale is set to 0, or it would scale the button up again.
        _updateBlackmarketbuttonSequence.Kill();
        button->SetLocalScale(Vec3(0));
        // Only a button that was hidden pops in. The controller calls this after each counted stat
        // upgrade, and a button already on screen should not start over.
        m_UpgradeButtonParent->SetActive(false);
    } else if (!m_UpgradeButtonParent->IsActiveSelf()) {
        button->SetLocalScale(Vec3(0));
        m_UpgradeButtonParent->SetActive(true);
        PlayUpgradeButtonAnimation(0.2f);
    }
    TweenSize(m_ProgressbarRect, Axis::Horizontal, withButton ? _sliderCollapsedWidth : _sliderExpandedWidth);
    TweenSize(m_LevelFrameRect, Axis::Vertical, withButton ? _farmLevelExpandedWidth : _farmLevelCollapsedWidth);
    TweenSize(m_ScrollViewRect, Axis::Vertical, withButton ? _scrollViewCollapsedWidth : _scrollViewExpandedWidth);
}

// Two pulses to 1.2 and back, 0.9 seconds in all after the delay. The first pulse also serves as
// the entrance, since callers may leave the scale at 0.
void BlackMarketUI::PlayUpgradeButtonAnimation(float startDelay)
{
    const Ref<Transform> button = m_UpgradeButtonParent->GetTransform();
    // Killing the old sequence keeps a single one in charge of the scale when calls follow
    // closely.
    _updateBlackmarketbuttonSequence.Kill();
    _updateBlackmarketbuttonSequence = Sequence::Create(button)
                                           .AppendInterval(startDelay)
                                           .Append(Tween::Scale(button, 1.2f, 0.2f).SetEase(Ease::OutSine))
                                           .Append(Tween::Scale(button, 1, 0.2f).SetEase(Ease::InSine))
                                           .AppendInterval(0.1f)
                                           .Append(Tween::Scale(button, 1.2f, 0.2f).SetEase(Ease::OutSine))
                                           .Append(Tween::Scale(button, 1, 0.2f).SetEase(Ease::InSine));
}

void BlackMarketUI::BeforeShow()
{
    Base::BeforeShow();
    // The screen registers itself as the one holding the banner back; BeforeHide releases it under
    // the same identity.
    AdManager::Instance->SuppressBanner(this);
    // The texts and icons are renewed before the panel appears. This is also how the new level's
    // values arrive after the screen has stepped aside for the model.
    UpdateBlackMarketStatsVisual();
    if (m_BlackMarketUIFx)
        m_BlackMarketUIFx->Play();
}

void BlackMarketUI::AfterShow()
{
    Base::AfterShow();
    ScrollToCurrentRow();
    StructureScreens::AfterShow(*m_CloseButton);
    if (m_BlackMarketController->IsMax())
        m_UpgradeButtonParent->SetActive(true);
    // BeforeHide leaves an active button at scale 0, so without this pulse it would stay invisible
    // when the screen is opened again.
    if (m_UpgradeButtonParent->IsActiveSelf())
        PlayUpgradeButtonAnimation(0.3f);
}

// For example, rows of 100 with spacing 10, no extra padding, a top padding of 1, content of 1500
// and a view of 500 leave 1000 to scroll. Row 3 gives 1 - 110 * 4 / 1000 = 0.56, and row 10 would
// give -0.21, which is clamped to 0, the bottom.
float BlackMarketUI::ScrollTarget(int index, float rowHeight, float extraPadding, float spacing, float topPadding,
                                  float contentHeight, float viewportHeight)
{
    const float scrollable = contentHeight - viewportHeight;
    // A list no taller than its view has nowhere to scroll, and would divide by zero.
    if (index == 0 || scrollable <= 0)
        return 1;
    // The padding is added to the index, not to the offset; the designers' numbers are tuned to that.
    return Math::Clamp01(1 - (rowHeight + extraPadding + spacing) * (index + topPadding) / scrollable);
}

void BlackMarketUI::ScrollToCurrentRow()
{
    const int index = m_BlackMarketController->GetCurrentIndexToFocus();
    // The list starts at the top each time, which is also where the tween below begins. Row 0
    // therefore needs no scrolling.
    m_ScrollRect->SetVerticalPosition(1);
    const Ref<RectTransform> row = m_RowTemplateRect.Get();
    if (index == 0 || !row)
        return;
    // The height comes from the template and not from a built row, while the content and view
    // heights are read now, before the delay.
    const float target =
        ScrollTarget(index, row->Size().y, m_ExtraPadding, m_LayoutGroup->Spacing, m_LayoutGroup->Padding.top,
                     m_Content->Size().y, m_ScrollRect->Viewport()->Size().y);
    const Ref<ScrollView> scroll = m_ScrollRect;
    CallAfter(m_DelayAutoItemScroll, [this, scroll, target] {
        Tween::Value(this, 1.0f, target, 0.4f, [scroll](float y) {
            scroll->SetVerticalPosition(y);
        }).SetEase(Ease::OutSine);
    });
}

void BlackMarketUI::BeforeHide()
{
    Base::BeforeHide();
    // An inactive button is already at scale 0 from ShowUpgradeButton, so only a visible one needs
    // to be folded away.
    if (m_UpgradeButtonParent->IsActiveSelf()) {
        _updateBlackmarketbuttonSequence.Kill();
        m_UpgradeButtonParent->GetTransform()->SetLocalScale(Vec3(0));
    }
    StructureScreens::BeforeHide(*m_CloseButton);
    // During the model change the screen hides only to come back, so the banner stays suppressed
    // in between.
    if (_showingPlayerUpgradeAnimation)
        AdManager::Instance->SuppressBanner(this);
    else
        AdManager::Instance->UnsuppressBanner(this);
}

void BlackMarketUI::AfterHide()
{
    Base::AfterHide();
    OnHideCompletedEvent.Raise();
}

void BlackMarketUI::UpdateLevelItemIcons(Ref<Sprite> current, Ref<Sprite> next)
{
    m_LeftLevelImage->SetSprite(current);
    m_RightLevelImage->SetSprite(next);
}

void BlackMarketUI::UpdateLevelStats(const std::vector<std::string>& texts)
{
    // All slots are cleared first, so a level with fewer bonuses leaves no old text behind. Texts
    // beyond the number of slots are dropped: three texts for two slots show the first two.
    for (const Ref<BlackMarketLevelStatText>& slot : m_BlackMarketLevelStats)
        slot->SetObjectActive(false);
    for (size_t i = 0; i < texts.size() && i < m_BlackMarketLevelStats.size(); ++i)
        m_BlackMarketLevelStats[i]->SetStat(texts[i]);
}

void BlackMarketUI::SetupMaxVisual()
{
    LevelArrowStatObj->SetActive(false);
    // The image itself: its parent holds the whole screen here.
    m_RightLevelImage->SetObjectActive(false);
}

void BlackMarketUI::UpdateBlackMarketStatsVisual()
{
    // The icons are still set below at the maximum; the right one is merely hidden.
    if (m_BlackMarketController->IsMax())
        SetupMaxVisual();
    const auto [current, next] = m_BlackMarketController->GetLevelIcons();
    UpdateLevelItemIcons(current, next);
    UpdateLevelStats(m_BlackMarketController->GetLevelStats());
}

void BlackMarketUI::OnBlackMarketUpgraded(int level)
{
    // Without a model to change, or with the last skin already on, there is no effect to wait for
    // and the screen stays open.
    if (!_playerModelHandler || _playerModelHandler->IsMaxSkinEquipped())
        return UpdateBlackMarketStatsVisual();
    // Set before the delay, because BeforeHide reads it to decide about the banner.
    _showingPlayerUpgradeAnimation = true;
    WorldUITutorialHandler::Instance->BlockUIInteractionTillNextTutorial();
    CallAfter(1, [this, level] {
        // Bound before the change, in case the new look has nothing to play and reports at once.
        _playerModelHandler->OnUpgradeEffectComplete.Subscribe(this, &BlackMarketUI::ShowUI);
        _playerModelHandler->ForceUpdatePlayerModel(level - 1);
        PlayHide();
    });
}

void BlackMarketUI::ShowUI()
{
    // The flag is read and cleared in one step, so input is unblocked once per block, and a call
    // outside the model change leaves the block alone.
    if (std::exchange(_showingPlayerUpgradeAnimation, false))
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    // Left subscribed, a later model change from elsewhere would open this screen.
    if (_playerModelHandler)
        _playerModelHandler->OnUpgradeEffectComplete.Unsubscribe(this, &BlackMarketUI::ShowUI);
    PlayShow();
}

} // namespace Pelanor
