/*
 * Puts one reward on a card and later hands it to the player. Init must come first: it stores the
 * reward and its process type, fills in the visuals and, for GiveSecretlyAtBeginning, grants what
 * can be granted early. Collect then does whatever part of the grant is left. The kind of reward
 * is found by casting RewardData, and finite currency takes a path of its own through
 * CollectCurrency. Animation is passed on to m_Fx, and a card without one gives neutral answers so
 * that the flow around it still works.
 */
#include "game/chests/rewards/RewardClaimCardView.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/chests/rewards/RewardCardUIFx.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/items/cards/ItemRarityBasedVisual.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/preview/ItemInfoPreviewUI.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/feedback/RewardCardTierBasedVisual.h"

namespace Pelanor::ObjectiveSystem {

// Lists the members that are set up as content. Running state, such as RewardData and
// _isCollected, is left out because Init sets it.
REGISTER(RewardClaimCardView, m_Fx, m_Icon, m_TypeIcon, m_TypeIndicator, m_InfinityIcon, m_ShowTitleText, m_TitleText,
         m_ShowAmountText, m_AmountText, m_LevelText, m_LocalizedLevelStr, m_RarityVisualBindings,
         m_CurrencyVisualsToUpdateBasedOnTier, m_CurrencyBacksideVisualsToUpdateBasedOnTier);

const CurrencyRewardData* RewardClaimCardView::CurrencyReward() const
{
    // Null both for another kind of reward and before any reward is set, so callers test it. The
    // pointer does not own the reward and is good only while something holds it.
    return dynamic_cast<const CurrencyRewardData*>(RewardData.get());
}

std::optional<Rarity> RewardClaimCardView::GetItemRarity() const
{
    // Anything that is not an item has no rarity. The effects receive that empty value as it is,
    // while the visual bindings get Common in its place.
    const auto* item = dynamic_cast<const IItemReward*>(RewardData.get());
    return item ? std::optional(item->Rarity()) : std::nullopt;
}

void RewardClaimCardView::Init(std::shared_ptr<IRewardData> reward, RewardProcessType processType)
{
    // Has to come before the move below, which empties the parameter. The reward must not be null.
    Log::Info("[RewardUI] Initializing {} with process: {}", reward->GetName(), EnumName(processType));
    // Sending a card off hides its front, so a card used again needs it switched back on.
    FrontsideTransform()->SetObjectActive(true);
    RewardData = std::move(reward);
    _rewardProcessType = processType;
    _amount = RewardData->GetRewardAmount();
    // Cleared so that a card used again can be collected again.
    _isCollected = false;
    m_Icon->SetSprite(RewardData->GetRewardIcon());
    ShowTexts();
    if (processType == RewardProcessType::GiveSecretlyAtBeginning)
        GrantSecretly();
    UpdateRarityVisuals();
    UpdateCurrencyVisuals();
}

// Handles three cases. Five gems show a title in the form for 5 and the count; infinite currency
// shows the icon and hides both texts; any other reward shows its own text and an empty count.
void RewardClaimCardView::ShowTexts()
{
    const CurrencyRewardData* currency = CurrencyReward();
    const bool isInfinite = currency && currency->GiveInfinity();
    const bool hasAmount = currency && !isInfinite;
    m_InfinityIcon->SetObjectActive(isInfinite);
    m_TitleText->SetObjectActive(!isInfinite && m_ShowTitleText);
    // The name takes the form of the count in the corner: "Gems" over a 5, not "Gem".
    m_TitleText->SetText(hasAmount ? currency->Currency()->GetLocalizedName(currency->GetRewardAmount())
                                   : RewardData->GetRewardText());
    m_AmountText->SetObjectActive(!isInfinite && m_ShowAmountText);
    // Emptied and not merely left alone, so a count from an earlier reward cannot stay on the
    // card.
    m_AmountText->SetText(hasAmount ? Helper::GetRoundUpNumbersAsString(currency->GetRewardAmount()) : "");
}

void RewardClaimCardView::UpdateRarityVisuals()
{
    const std::optional<Rarity> rarity = GetItemRarity();
    for (const RarityVisualBinding& binding : m_RarityVisualBindings)
        if (binding.Visual && binding.Side == VisualSide::Frontside)
            binding.Visual->UpdateVisual(rarity.value_or(Rarity::Common));
    const auto* item = dynamic_cast<const IItemReward*>(RewardData.get());
    // Set both ways and not just switched on, since the card may have held an item before and a
    // currency now.
    m_TypeIndicator->SetActive(item != nullptr);
    m_LevelText->SetObjectActive(item != nullptr);
    // Comes before the early return, because the effects must be refreshed for rewards that are
    // not items too.
    if (m_Fx)
        m_Fx->RefreshForReward(rarity);

    if (!item)
        return;
    m_TypeIcon->SetSprite(ItemCollection::Instance->ItemCharacteristicsIconProvider->GetTypeIcon(item->ItemTypes()));
    m_LevelText->SetText(m_LocalizedLevelStr, item->Level());
}

void RewardClaimCardView::UpdateCurrencyVisuals()
{
    const CurrencyRewardData* reward = CurrencyReward();
    if (!reward)
        return;
    const RewardCardTier tier = reward->Currency()->RewardCardTier;
    for (const Ref<RewardCardTierBasedVisual>& visual : m_CurrencyVisualsToUpdateBasedOnTier)
        visual->UpdateVisual(tier);
    // The same kind of visual serves both faces. The list it is in decides whether its front or
    // its back takes the tier.
    for (const Ref<RewardCardTierBasedVisual>& visual : m_CurrencyBacksideVisualsToUpdateBasedOnTier)
        visual->UpdateBacksideVisual(tier);
}

// Finite currency is opened as a secret addition, which CollectCurrency closes later. Other
// rewards are given outright if they allow it, and one that does not is left for Collect.
void RewardClaimCardView::GrantSecretly()
{
    const CurrencyRewardData* currency = CurrencyReward();
    if (currency && !currency->GiveInfinity())
        currency->Currency()->StartHandlingSecretCurrencyAddition(currency->GetRewardAmount());
    else if (RewardData->CanBeGivenSecretly())
        RewardData->GiveReward();
}

void RewardClaimCardView::Collect(std::string_view source, const Action& onComplete)
{
    // The flag is set before anything is granted, so a second call, even one made during the
    // grant, gives nothing twice. It still reports completion, or its caller would wait forever.
    if (std::exchange(_isCollected, true))
        return onComplete();
    // Granting may put another reward on this card.
    const std::shared_ptr<IRewardData> reward = RewardData;
    // A raw pointer into the reward. The shared pointer above keeps it valid even if the card is
    // given another reward meanwhile.
    const CurrencyRewardData* currency = CurrencyReward();
    if (currency && !currency->GiveInfinity())
        return CollectCurrency(*currency, source, onComplete);

    // With GiveSecretlyAtBeginning, a reward that can be given secretly was granted by Init and
    // fails the inner test, so it is not granted twice. One that cannot was skipped there and is
    // granted here.
    if (_rewardProcessType != RewardProcessType::IgnoreGiving) {
        // An infinite currency shown with GiveAtEnd is granted here, as nothing grants it at set-up either; it
        // would otherwise be lost. It has no grant effect.
        if (_rewardProcessType == RewardProcessType::GiveAtEnd || !reward->CanBeGivenSecretly())
            reward->GiveReward();
        if (!currency)
            reward->RewardGrantEffect(this);
    }
    onComplete();
}

void RewardClaimCardView::CollectCurrency(const CurrencyRewardData& reward, std::string_view source,
                                          const Action& onComplete)
{
    const Ref<Currency> currency = reward.Currency();
    // Copied, with the process type, because onComplete may put a new reward on this card and
    // overwrite both members before the lines below are done.
    const int64_t amount = _amount;
    const RewardProcessType processType = _rewardProcessType;
    // AddCurrency is handed onComplete, so a branch that runs this must not call it as well.
    const auto add = [&] {
        CurrencyController::Instance->AddCurrency(currency, amount, GetTransform()->Position(), false, this,
                                                  onComplete);
    };
    if (processType == RewardProcessType::IgnoreGiving)
        onComplete();
    else if (processType == RewardProcessType::GiveSecretlyAtBeginning)
        currency->CollectSecretAddition(add);
    else
        add();
    // Matches the start made in GrantSecretly. Both are reached only for finite currency, so a
    // start is not left open by a collected card. It tests the copy, since the member may by now
    // belong to another reward.
    if (processType == RewardProcessType::GiveSecretlyAtBeginning)
        currency->StopHandlingSecretCurrencyAddition();
    // Outside the world, as in the gallery, there is no objective running.
    const int level = PlayerLevelManager::Instance ? PlayerLevelManager::Instance->CurrentPlayerXPLevel() : 0;
    const int objective = ObjectiveManager::Instance ? ObjectiveManager::Instance->CurrentObjectiveNumber() : 0;
    AnalyticsController::SendResourceGainEvent(currency, amount, source, level, objective);
}

void RewardClaimCardView::SendRewardCard(Ref<RectTransform> target, const Action& onComplete)
{
    // With no effects or no target there is nothing to fly, so completion is reported at once and
    // the flow goes on.
    if (m_Fx && target)
        m_Fx->SendRewardCard(this, target, onComplete);
    else
        onComplete();
}

bool RewardClaimCardView::CanShowRewardPreview() const
{
    // A card still face down gives no preview, which would reveal its contents early. Without m_Fx
    // there is no back, and the card counts as face up.
    return _isRewardPreviewEnabled && RewardData && (!m_Fx || m_Fx->IsFrontsideVisible());
}

void RewardClaimCardView::OnPointerClick(const PointerEvent&)
{
    if (CanShowRewardPreview())
        ShowRewardPreview();
}

void RewardClaimCardView::ShowRewardPreview()
{
    // The preview is placed by the icon, or by the whole card if it has none.
    if (ItemInfoPreviewUI::Instance)
        ItemInfoPreviewUI::Instance->Show(RewardData, m_Icon ? RectOf(m_Icon) : RectOf(this));
}

Ref<Transform> RewardClaimCardView::FrontsideTransform() const
{
    // Without m_Fx the card itself stands for its front, so Init can switch it on either way.
    return m_Fx ? m_Fx->FrontsideTransform() : GetTransform();
}

Ref<Transform> RewardClaimCardView::AnimationRoot() const { return m_Fx ? m_Fx->AnimationRoot() : GetTransform(); }

bool RewardClaimCardView::ShouldUseNormalItemRevealDelay() const
{
    // True for currency of any kind and for items below Epic. A reward that is neither currency
    // nor item gets false, as an Epic item does.
    return CurrencyReward() || (GetItemRarity() && !IsEpicOrLegendaryItemReward());
}

void RewardClaimCardView::ShowBacksideImmediate()
{
    if (m_Fx)
        m_Fx->ShowBacksideImmediate();
}

void RewardClaimCardView::ShowFrontsideImmediate()
{
    if (m_Fx)
        m_Fx->ShowFrontsideImmediate();
}

void RewardClaimCardView::CompleteFrontsideRevealImmediate()
{
    if (m_Fx)
        m_Fx->CompleteFrontsideRevealImmediate();
}

void RewardClaimCardView::PrepareBacksideShowAnimation()
{
    if (m_Fx)
        m_Fx->PrepareBacksideShowAnimation();
}

Tween RewardClaimCardView::PlayBacksideShowAnimation(float duration)
{
    // An empty Tween stands for no animation, so callers get a value in either case.
    return m_Fx ? m_Fx->PlayBacksideShowAnimation(duration) : Tween();
}

void RewardClaimCardView::PrepareBacksideEntranceAnimation(float startOffsetY)
{
    if (m_Fx)
        m_Fx->PrepareBacksideEntranceAnimation(startOffsetY);
}

Tween RewardClaimCardView::PlayBacksideEntranceAnimation(float moveDuration, Ref<RewardCardFxSO> profile,
                                                         bool playDropSound)
{
    // SettingsOr turns a null profile into the shared defaults, so m_Fx can take a reference and
    // need not test it.
    return m_Fx ? m_Fx->PlayBacksideEntranceAnimation(moveDuration, RewardCardUIFx::SettingsOr(profile), playDropSound)
                : Tween();
}

Tween RewardClaimCardView::PlayRevealFrontside(float duration, Ref<RewardCardFxSO> profile)
{
    return m_Fx ? m_Fx->PlayRevealFrontside(duration, GetItemRarity(), RewardCardUIFx::SettingsOr(profile)) : Tween();
}

float RewardClaimCardView::GetRevealDuration(float baseDuration, Ref<RewardCardFxSO> profile) const
{
    // Without effects the caller's own figure comes back: 0.5 in, 0.5 out.
    return m_Fx ? m_Fx->GetRevealDuration(baseDuration, GetItemRarity(), RewardCardUIFx::SettingsOr(profile))
                : baseDuration;
}

float RewardClaimCardView::GetRevealImpactDelay(Ref<RewardCardFxSO> profile) const
{
    return m_Fx ? m_Fx->GetRevealImpactDelay(GetItemRarity(), RewardCardUIFx::SettingsOr(profile)) : 0;
}

float RewardClaimCardView::GetPostRevealFlowDelay(Ref<RewardCardFxSO> profile) const
{
    return m_Fx ? m_Fx->GetPostRevealFlowDelay(GetItemRarity(), RewardCardUIFx::SettingsOr(profile)) : 0;
}

// No effects means no pause, focus or panel shake, so these three answer false.
bool RewardClaimCardView::ShouldPauseRevealFlow() const { return m_Fx && m_Fx->ShouldPauseRevealFlow(GetItemRarity()); }

bool RewardClaimCardView::ShouldUseRevealFocus() const { return m_Fx && m_Fx->ShouldUseRevealFocus(GetItemRarity()); }

bool RewardClaimCardView::ShouldUseRevealPanelShake() const
{
    return m_Fx && m_Fx->ShouldUseRevealPanelShake(GetItemRarity());
}

void RewardClaimCardView::PlayRewardDisplayFx()
{
    if (m_Fx)
        m_Fx->PlayRewardDisplayFx();
}

float RewardClaimCardView::GetBacksideEntranceDuration(float moveDuration) const
{
    return m_Fx ? m_Fx->GetBacksideEntranceDuration(moveDuration, RewardCardUIFx::SettingsOr(nullptr)) : moveDuration;
}

float RewardClaimCardView::GetBacksideImpactDuration(float moveDuration, Ref<RewardCardFxSO> profile) const
{
    // Without effects the impact falls at the end of the move, so the whole moveDuration is
    // returned.
    return m_Fx ? m_Fx->GetBacksideImpactDuration(moveDuration, RewardCardUIFx::SettingsOr(profile)) : moveDuration;
}

void RewardClaimCardView::PlayRevealCompletionShiny()
{
    if (m_Fx)
        m_Fx->PlayRevealCompletionShiny();
}

void RewardClaimCardView::PlayBackGlowFx()
{
    if (m_Fx)
        m_Fx->PlayBackGlowFx();
}

} // namespace Pelanor::ObjectiveSystem
