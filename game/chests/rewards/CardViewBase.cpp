/*
 * Fills a card from a reward, a currency or a collectible and opens its preview. The content
 * methods begin with SetContent, which drops the former currency subscription, and then write
 * icon, amount and extras through small setters that test the flag and reference of a part. Setup
 * branches by reward type, while a bound currency keeps refreshing the card through UpdateView.
 * Taps can end in ShowRewardPreview, which picks the bubble's content from whichever source is
 * set.
 */
#include "game/chests/rewards/CardViewBase.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/items/cards/ItemRarityBasedVisual.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/preview/ItemInfoPreviewUI.h"
#include "game/ui/feedback/RewardCardTierBasedVisual.h"

namespace Pelanor::UI::Achievements {

namespace {

/// Switches the object of a part that may be missing.
void SetShown(Ref<HierarchyObject> part, bool shown)
{
    if (part)
        part->GetSceneObject()->SetActive(shown);
}

} // namespace

// DisplayDefault and CollectReward hold the same values. GenericPreview differs by the plus sign,
// which turns a currency amount of "500" into "+500" and leaves items alone.
const CardViewBase::VisualOptions CardViewBase::VisualOptions::DisplayDefault{};
const CardViewBase::VisualOptions CardViewBase::VisualOptions::GenericPreview{.PrefixCurrencyAmount = true};
const CardViewBase::VisualOptions CardViewBase::VisualOptions::CollectReward{};

REGISTER(CardViewBase, m_UseBackground, m_Bg, m_DefaultBg, m_UseIcon, m_Icon, m_HasSeparateIconField, m_UseAmount,
         m_AmountText, m_UseInfinityIcon, m_InfinityIcon, m_ShowBadge, m_Badge, m_UseTypeIndicator, m_TypeIcon,
         m_TypeIndicator, m_UseItemLevel, m_LevelText, m_UseItemRarityVisuals, m_BgRarityBasedVisual,
         m_IndicatorRarityBasedVisual, m_VisualsToUpdateBasedOnRarity, m_UseCurrencyTierVisuals,
         m_BgRewardCardTierBasedVisual, m_CurrencyVisualsToUpdateBasedOnTier, m_UseClick, m_ClickButton,
         m_ShowRewardPreviewOnClick, m_UsePointerClickForRewardPreview, m_UseStateVisuals, m_StateLockedIcon,
         m_StateClaimedIndicator, m_StateEquippedTag, m_StateClaimableFX, m_StateCanvasGroup, m_UseSelection,
         m_SelectedOverlay, m_UseShiny, m_Shiny);

void CardViewBase::OnCreate()
{
    // The handler is attached through ClickButton, so a card whose m_UseClick is off at this point
    // doesn't hear its button, even if the flag is switched on later.
    if (const Ref<Button> button = ClickButton())
        button->OnClick.Subscribe(this, &CardViewBase::OnClicked);
}

void CardViewBase::OnDestroy()
{
    if (const Ref<Button> button = ClickButton())
        button->OnClick.Unsubscribe(this, &CardViewBase::OnClicked);
    // The currency may outlive the card, and its event would otherwise still hold a callback into
    // a destroyed object.
    ReleaseTargetCurrency();
}

void CardViewBase::SetContent(std::shared_ptr<IRewardData> reward, Ref<ICollectibleItemData> collectible)
{
    RewardData = std::move(reward);
    _targetCollectible = collectible;
    // Runs even when the same currency is about to be bound again, so a rebind ends with one
    // subscription rather than two.
    ReleaseTargetCurrency();
}

void CardViewBase::ReleaseTargetCurrency()
{
    // The pointer is cleared before the unsubscribe, so a second call, such as OnDestroy after
    // UnInitialize, finds null and does nothing.
    if (const Ref<Currency> currency = std::exchange(_targetCurrency, nullptr))
        currency->Update.Unsubscribe(this, &CardViewBase::OnCurrencyUpdate);
}

void CardViewBase::Setup(std::shared_ptr<IRewardData> reward, const VisualOptions& options)
{
    // Passed as a copy, not moved, because the lines below still read through reward, which must
    // not be null.
    SetContent(reward);
    // Parts left from the previous reward are hidden first, and the branch for the reward's type
    // then shows what it needs. A reward that is neither a currency nor an item ends up without
    // amount, badge or level.
    SetAmountActive(false);
    SetInfinityIconActive(false);
    SetShown(m_Badge, false);
    SetShown(m_TypeIndicator, false);
    SetShown(m_LevelText, false);
    // Without a default sprite the present background stays, instead of being replaced by an empty
    // one.
    if (m_UseBackground && options.ResetBackground && m_Bg && m_DefaultBg)
        m_Bg->SetSprite(m_DefaultBg);
    SetIcon(reward->GetRewardIcon());

    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward.get()))
        SetupCurrency(*currency, options);
    else if (const auto* item = dynamic_cast<const IItemReward*>(reward.get()))
        SetupItem(*item, options);
}

void CardViewBase::SetupCurrency(const CurrencyRewardData& reward, const VisualOptions& options)
{
    // A card without the infinity icon treats an infinite reward like a plain one and can still
    // show its amount.
    const bool isInfinite = m_UseInfinityIcon && reward.GiveInfinity();
    SetInfinityIconActive(isInfinite);
    if (options.UpdateCurrencyTierVisuals)
        UpdateTierVisuals(reward.Currency());
    // Setup has already hidden the amount, so leaving here keeps it hidden.
    if (isInfinite || !options.ShowAmount)
        return;
    const int64_t amount = reward.GetRewardAmount();
    const std::string text =
        options.CompactCurrencyAmount ? Helper::ConvertValueToK(amount) : Helper::GetRoundUpNumbersAsString(amount, 1);
    SetAmountText(options.PrefixCurrencyAmount ? "+" + text : text);
}

void CardViewBase::SetupItem(const IItemReward& item, const VisualOptions& options)
{
    if (m_UseItemRarityVisuals && options.UpdateItemRarityVisuals) {
        for (const auto& visual : {m_BgRarityBasedVisual, m_IndicatorRarityBasedVisual})
            if (visual)
                visual->UpdateVisual(item.Rarity());
        // Entries of this list are used without a null test, unlike the two optional visuals
        // above.
        for (const Ref<ItemRarityBasedVisual>& visual : m_VisualsToUpdateBasedOnRarity)
            visual->UpdateVisual(item.Rarity());
    }
    // The caller's option and the card's own flag must both be on. With ShowItemBadge off the type
    // indicator goes too, although its sprite is still updated below.
    SetShown(m_Badge, options.ShowItemBadge && m_ShowBadge);
    SetShown(m_TypeIndicator, options.ShowItemBadge && m_UseTypeIndicator);
    if (m_UseTypeIndicator && m_TypeIcon)
        m_TypeIcon->SetSprite(ItemCollection::Instance->ItemCharacteristicsIconProvider->GetTypeIcon(item.ItemTypes()));
    SetShown(m_LevelText, m_UseItemLevel && options.ShowItemLevel);
    SetItemLevelText(item.Level());
}

void CardViewBase::SetupShopPreview(std::shared_ptr<IRewardData> reward)
{
    SetContent(reward);
    const std::string amount = Helper::GetRoundUpNumbersAsString(reward->GetRewardAmount());
    const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward.get());
    // With no icon field of its own, the card puts the currency's sprite text before the number
    // inside the amount label and leaves the image untouched. An amount of 0 is still shown here,
    // while the path below hides it.
    if (currency && !(m_UseIcon && m_HasSeparateIconField))
        return SetAmountText(currency->Currency()->TMPSpriteText + " " + amount);
    SetIcon(reward->GetRewardIcon());
    SetAmountText(amount, reward->GetRewardAmount() > 0);
}

void CardViewBase::SetupOfferPreview(std::shared_ptr<IRewardData> reward)
{
    SetContent(reward);
    SetIcon(reward->GetRewardIcon());
    const bool isCurrency = dynamic_cast<const CurrencyRewardData*>(reward.get()) != nullptr;
    SetAmountText(isCurrency ? Helper::GetRoundUpNumbersAsString(reward->GetRewardAmount()) : reward->GetRewardText());
}

// A null collectible is accepted: the icon is set to null and the tap preview is switched off, so
// no bubble is asked to show nothing. An empty amountText hides the label.
void CardViewBase::SetupCollectiblePreview(Ref<ICollectibleItemData> collectible, std::string amountText)
{
    SetContent(nullptr, collectible);
    SetIcon(collectible ? collectible->GetIcon() : nullptr);
    SetAmountText(amountText, !amountText.empty());
    SetInfinityIconActive(false);
    SetRewardPreviewOnClickEnabled(collectible != nullptr);
}

// Shows a fixed amount: nothing is subscribed, so later balance changes don't reach the card. The
// currency must not be null, since its icon is read at once.
void CardViewBase::SetCurrencyPreview(Ref<Currency> currency, int64_t amount)
{
    SetContent(nullptr);
    SetIcon(currency->Icon);
    SetAmountText(Helper::GetRoundUpNumbersAsString(amount));
    SetInfinityIconActive(false);
    UpdateTierVisuals(currency);
}

void CardViewBase::SetTargetCurrencyAndBind(Ref<Currency> currency)
{
    // Has to come before the assignment: it releases _targetCurrency, and run afterwards it would
    // drop the new binding.
    SetContent(nullptr);
    _targetCurrency = currency;
    if (currency)
        currency->Update.Subscribe(this, &CardViewBase::OnCurrencyUpdate);
    // Fills the card at once instead of waiting for the next update. For a null currency it
    // returns early and leaves the former look.
    UpdateView();
}

void CardViewBase::UpdateView()
{
    if (!_targetCurrency)
        return;
    SetIcon(_targetCurrency->Icon);
    UpdateTierVisuals(_targetCurrency);
    SetInfinityIconActive(_targetCurrency->HasInfinity());
    UpdateCurrencyAmount();
    // Hiding the card doesn't drop the subscription, so a balance that leaves 0 can bring it back.
    SetObjectActive(!_targetCurrency->IsEmpty());
}

void CardViewBase::UpdateCurrencyAmount()
{
    // Under an infinite balance the number is still updated but hidden, so it doesn't stand beside
    // the infinity icon.
    SetAmountText(Helper::GetRoundUpNumbersAsString(_targetCurrency->CurrencyInAccount()),
                  !_targetCurrency->HasInfinity());
}

void CardViewBase::UnInitialize()
{
    ReleaseTargetCurrency();
    ClearClickBindings();
}

void CardViewBase::SetIcon(Ref<Sprite> icon)
{
    if (m_UseIcon && m_Icon)
        m_Icon->SetSprite(icon);
}

void CardViewBase::UpdateTierVisuals(Ref<Currency> currency)
{
    if (!m_UseCurrencyTierVisuals)
        return;
    if (m_BgRewardCardTierBasedVisual)
        m_BgRewardCardTierBasedVisual->UpdateVisual(currency->RewardCardTier);
    for (const Ref<RewardCardTierBasedVisual>& visual : m_CurrencyVisualsToUpdateBasedOnTier)
        visual->UpdateVisual(currency->RewardCardTier);
}

void CardViewBase::SetState(CardState state)
{
    // Comes before the check below, so tapping follows the state even on cards without state
    // visuals.
    SetInteractable(state.IsInteractable);
    if (!m_UseStateVisuals)
        return;
    SetShown(m_StateLockedIcon, state.IsLocked);
    SetShown(m_StateClaimedIndicator, state.IsClaimed);
    SetShown(m_StateEquippedTag, state.IsClaimed);
    SetShown(m_StateClaimableFX, state.IsClaimable);
    // A claimed card is dimmed to half, and any other state sets 1 again, so a reused card doesn't
    // stay faded.
    if (m_StateCanvasGroup)
        m_StateCanvasGroup->SetAlpha(state.IsClaimed ? 0.5f : 1);
}

void CardViewBase::SetClaimableFx(bool visible, bool restartIfVisible)
{
    if (!m_UseStateVisuals)
        return;
    // Switching the object off first makes the next line a real change from off to on. With
    // visible false the restart makes no difference.
    if (restartIfVisible)
        SetShown(m_StateClaimableFX, false);
    SetShown(m_StateClaimableFX, visible);
}

void CardViewBase::SetSelected(bool selected) { SetShown(SelectedOverlay(), selected); }

void CardViewBase::PlayShiny(bool reset)
{
    if (Shiny())
        m_Shiny->Play(reset);
}

void CardViewBase::StopShiny()
{
    if (Shiny())
        m_Shiny->Stop();
}

void CardViewBase::SetInfinityIconActive(bool active)
{
    if (m_UseInfinityIcon)
        SetShown(m_InfinityIcon, active);
}

void CardViewBase::SetAmountText(std::string text, bool active)
{
    // The text is stored even when active is false, so a later SetAmountActive(true) shows the
    // latest one.
    if (m_UseAmount && m_AmountText)
        m_AmountText->SetText(std::move(text));
    SetAmountActive(active);
}

void CardViewBase::SetAmountActive(bool active)
{
    if (m_UseAmount)
        SetShown(m_AmountText, active);
}

void CardViewBase::SetRewardAmountColor(Color color)
{
    if (m_UseAmount && m_AmountText)
        m_AmountText->SetColor(color);
}

void CardViewBase::SetItemLevelText(int level)
{
    if (m_UseItemLevel && m_LevelText)
        m_LevelText->SetText(LocalizationManager::Instance->AchievementFields.LevelCount, level);
}

void CardViewBase::SetInteractable(bool interactable)
{
    if (const Ref<Button> button = ClickButton())
        button->SetInteractable(interactable);
}

void CardViewBase::CacheRaycastTargets()
{
    // The exchange sets the flag and reads its old value in one step. A second pass after a
    // disable would record false for every graphic, and nothing could be enabled again.
    if (std::exchange(_hasCachedRaycastTargets, true))
        return;
    _raycastGraphics = GetComponentsInChildren<Graphic>(Inactive::Include);
    _initialRaycastTargets.clear();
    for (const Ref<Graphic>& graphic : _raycastGraphics)
        _initialRaycastTargets.push_back(graphic->RaycastTarget);
}

void CardViewBase::SetRaycastTargetEnabled(bool enabled)
{
    CacheRaycastTargets();
    // Enabling restores rather than forces: a graphic that took no taps at first gives true &&
    // false and stays off. An entry may be gone by now, hence the null test.
    for (size_t i = 0; i < _raycastGraphics.size(); ++i)
        if (_raycastGraphics[i])
            _raycastGraphics[i]->RaycastTarget = enabled && _initialRaycastTargets[i];
}

void CardViewBase::SetRewardPreviewOnClickEnabled(bool enabled, bool usePointerClick)
{
    m_ShowRewardPreviewOnClick = enabled;
    m_UsePointerClickForRewardPreview = usePointerClick;
}

bool CardViewBase::PreviewsOnPointerClick() const
{
    // With m_UseClick on, OnClicked opens the preview from the button, so answering the pointer as
    // well would open it twice for one tap.
    return !m_UseClick && m_ShowRewardPreviewOnClick && m_UsePointerClickForRewardPreview;
}

void CardViewBase::OnPointerClick(const PointerEvent&)
{
    if (PreviewsOnPointerClick())
        ShowRewardPreview();
}

void CardViewBase::OnClicked()
{
    // The preview comes before the event, so subscribers of Clicked run after it was requested.
    if (m_ShowRewardPreviewOnClick)
        ShowRewardPreview();
    Clicked.Raise(this);
}

void CardViewBase::ShowRewardPreview()
{
    const Ref<ItemInfoPreviewUI> bubble = ItemInfoPreviewUI::Instance;
    if (!bubble)
        return;
    const Ref<RectTransform> anchor = m_UseIcon && m_Icon ? RectOf(m_Icon) : RectOf(this);
    // SetContent leaves at most one of the three sources set, so the order of these tests matters
    // only if RewardData was assigned from outside.
    if (RewardData)
        bubble->Show(RewardData, anchor);
    else if (_targetCurrency)
        bubble->Show(_targetCurrency, anchor);
    else
        bubble->Show(_targetCollectible, anchor);
}

} // namespace Pelanor::UI::Achievements
