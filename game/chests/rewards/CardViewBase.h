/*
 * Declares one card that can stand for a reward, a live currency balance or a collectible. A setup
 * or binding call stores the content and fills the parts, while the flags beginning with m_Use
 * decide which parts react. Taps arrive either through the optional button, which raises Clicked,
 * or through the pointer interface, which can only open the preview bubble. A bound currency calls
 * back into UpdateView until other content replaces it or the card lets it go.
 */
#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"
#include "game/data/rewards/IRewardData.h"

namespace Engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class ShineEffect;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class CurrencyRewardData;
class ICollectibleItemData;
class ItemRarityBasedVisual;
class RewardCardTierBasedVisual;

namespace UI::Achievements {

/// The card that shows a reward, a currency or a collectible in any screen. Content switches each of its parts on.
class CardViewBase : public Component, public IPointerClickHandler, public IPointerPressHandler {
    ENGINE_TYPE(CardViewBase, Component)

public:
    // The names under which its parts are grouped.
    static constexpr std::string_view BackgroundGroup = "Background", IconGroup = "Icon", AmountGroup = "Amount",
                                      InfinityIconGroup = "Infinity Icon", ItemBadgeGroup = "Item Badge",
                                      TypeIndicatorGroup = "Type Indicator", ItemLevelGroup = "Item Level",
                                      ItemRarityVisualsGroup = "Item Rarity Visuals",
                                      CurrencyTierVisualsGroup = "Currency Tier Visuals", ClickGroup = "Click",
                                      RewardPreviewClickGroup = "Reward Preview Click",
                                      StateVisualsGroup = "State Visuals", SelectionGroup = "Selection",
                                      ShinyGroup = "Shiny";

    // Choices of the caller for one Setup, on top of the card's own flags: the badge, for
    // instance, appears when both ShowItemBadge and m_ShowBadge are true.
    struct VisualOptions {
        // Defined in the source file, since the struct is still incomplete at this point and can't
        // hold finished objects of its own type.
        static const VisualOptions DisplayDefault, GenericPreview, CollectReward;

        bool ShowAmount = true;
        bool PrefixCurrencyAmount = false;
        bool CompactCurrencyAmount = false;
        bool ShowItemBadge = true;
        bool ShowItemLevel = true;
        bool UpdateItemRarityVisuals = true;
        bool UpdateCurrencyTierVisuals = true;
        bool ResetBackground = true;
    };
    // Independent flags, not exclusive states: SetState hands IsInteractable to the button without
    // deriving it from the others, so a locked card given IsInteractable = true still takes taps.
    struct CardState {
        bool IsLocked = false, IsClaimed = false, IsClaimable = false, IsInteractable = false;
    };

    // Each of these replaces whatever the card showed.

    void Setup(std::shared_ptr<IRewardData> reward, const VisualOptions& options = VisualOptions::DisplayDefault);
    void SetupShopPreview(std::shared_ptr<IRewardData> reward);
    void SetupOfferPreview(std::shared_ptr<IRewardData> reward);
    void SetupCollectiblePreview(Ref<ICollectibleItemData> collectible, std::string amountText = {});
    void SetCurrencyPreview(Ref<Currency> currency, int64_t amount);
    /// Follows the balance, and hides the card while that is 0.
    void SetTargetCurrencyAndBind(Ref<Currency> currency);
    // Stops following the currency and drops the subscribers of Clicked, but leaves RewardData and
    // the visuals as they are.
    void UnInitialize();
    // Runs on each update of the bound currency, so an override also receives the balance changes.
    // This version does nothing unless a currency is bound.
    virtual void UpdateView();

    // Its parts; a call for one that is switched off does nothing.

    void SetState(CardState state);
    void SetClaimableFx(bool visible, bool restartIfVisible = false);
    void SetClaimableFxVisible(bool visible, bool restartIfVisible = false)
    {
        SetClaimableFx(visible, restartIfVisible);
    }
    void SetSelected(bool selected);
    void PlayShiny(bool reset = true);
    void StopShiny();
    void SetInfinityIconActive(bool active);
    void SetAmountText(std::string text, bool active = true);
    void SetAmountActive(bool active);
    void SetRewardAmountColor(Color color);
    void SetItemLevelText(int level);

    // Gives null while m_UseClick is off even if a button is assigned, so callers need just one
    // null test for both conditions.
    Ref<Button> ClickButton() const { return m_UseClick ? Ref<Button>(m_ClickButton) : nullptr; }
    Ref<SceneObject> SelectedOverlay() const { return m_UseSelection ? Ref<SceneObject>(m_SelectedOverlay) : nullptr; }
    Ref<ShineEffect> Shiny() const { return m_UseShiny ? Ref<ShineEffect>(m_Shiny) : nullptr; }

    // Taps

    void BindClick(const Callback<Ref<CardViewBase>>& handler) { Clicked.Subscribe(handler); }
    void UnbindClick(const Callback<Ref<CardViewBase>>& handler) { Clicked.Unsubscribe(handler); }
    // Also removes handlers that were subscribed straight to Clicked rather than through
    // BindClick.
    void ClearClickBindings() { Clicked.Clear(); }
    void SetInteractable(bool interactable);
    void SetRaycastTargetEnabled(bool enabled);
    // The second argument matters only on a card without m_UseClick; where the button is used, the
    // first alone decides.
    void SetRewardPreviewOnClickEnabled(bool enabled, bool usePointerClick = true);
    void ShowRewardPreview();
    void OnPointerClick(const PointerEvent& event) override;
    /// Taken, so that no control behind the card gets a press that opens the bubble.
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}

    // Null while the card shows a currency or collectible set through the other methods.
    // ShowRewardPreview tests it first.
    std::shared_ptr<IRewardData> RewardData;
    Event<Ref<CardViewBase>> Clicked;

private:
    void OnCreate() override;
    void OnDestroy() override;

protected:
    // A part is filled when its flag is on and its reference is set, since OptionalRef parts may
    // be empty. Setup still hides the badge, type indicator and level text whatever the flags say.
    bool m_UseBackground = false;
    OptionalRef<Image> m_Bg;
    OptionalRef<Sprite> m_DefaultBg;
    bool m_UseIcon = false;
    OptionalRef<Image> m_Icon;
    bool m_HasSeparateIconField = false;
    bool m_UseAmount = false;
    OptionalRef<Text> m_AmountText;
    bool m_UseInfinityIcon = false;
    OptionalRef<Image> m_InfinityIcon;
    bool m_ShowBadge = false;
    OptionalRef<Image> m_Badge;
    bool m_UseTypeIndicator = false;
    OptionalRef<Image> m_TypeIcon;
    OptionalRef<SceneObject> m_TypeIndicator;
    bool m_UseItemLevel = false;
    OptionalRef<Text> m_LevelText;
    bool m_UseItemRarityVisuals = false;
    OptionalRef<ItemRarityBasedVisual> m_BgRarityBasedVisual, m_IndicatorRarityBasedVisual;
    std::vector<Ref<ItemRarityBasedVisual>> m_VisualsToUpdateBasedOnRarity;
    bool m_UseCurrencyTierVisuals = false;
    OptionalRef<RewardCardTierBasedVisual> m_BgRewardCardTierBasedVisual;
    std::vector<Ref<RewardCardTierBasedVisual>> m_CurrencyVisualsToUpdateBasedOnTier;
    bool m_UseClick = false;
    OptionalRef<Button> m_ClickButton;
    bool m_ShowRewardPreviewOnClick = false;
    bool m_UsePointerClickForRewardPreview = true;
    bool m_UseStateVisuals = false;
    OptionalRef<SceneObject> m_StateLockedIcon, m_StateClaimedIndicator, m_StateEquippedTag, m_StateClaimableFX;
    OptionalRef<CanvasGroup> m_StateCanvasGroup;
    bool m_UseSelection = false;
    OptionalRef<SceneObject> m_SelectedOverlay;
    bool m_UseShiny = false;
    OptionalRef<ShineEffect> m_Shiny;

private:
    // The common first step of the content methods: it replaces reward and collectible and
    // unsubscribes from the previous currency, so no older source is left for the preview.
    void SetContent(std::shared_ptr<IRewardData> reward, Ref<ICollectibleItemData> collectible = {});
    void SetupCurrency(const CurrencyRewardData& reward, const VisualOptions& options);
    void SetupItem(const IItemReward& item, const VisualOptions& options);
    void SetIcon(Ref<Sprite> icon);
    void UpdateTierVisuals(Ref<Currency> currency);
    void UpdateCurrencyAmount();
    void ReleaseTargetCurrency();
    void CacheRaycastTargets();
    bool PreviewsOnPointerClick() const;
    void OnCurrencyUpdate() { UpdateView(); }
    void OnClicked();

    // Set exactly while the card is subscribed to this currency's Update event, so pointer and
    // subscription must change together.
    Ref<Currency> _targetCurrency;
    Ref<ICollectibleItemData> _targetCollectible;
    std::vector<Ref<Graphic>> _raycastGraphics;
    /// Whether each of them took taps when first asked.
    std::vector<bool> _initialRaycastTargets;
    // Set at the first request and not cleared again, so graphics added to the card later are not
    // covered.
    bool _hasCachedRaycastTargets = false;
};

} // namespace UI::Achievements

using UI::Achievements::CardViewBase;

} // namespace Pelanor
