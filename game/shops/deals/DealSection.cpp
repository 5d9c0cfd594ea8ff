/*
 * Runs the deals section of the shop: the clock that replaces the whole selection, the unlock by
 * level, and the cards on which deals are claimed. Once unlocked, DealPacksHandler counts down
 * every frame and, when the time is up, has the list draw a new selection; DealTab hears of the
 * draw and hands the deals to its cards. A card follows its deal's claim state, grants the reward
 * on a click or after an ad, and then starts the deal's lock.
 */
#include "game/shops/deals/DealSection.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/time/SavedTicks.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/ads/AdButton.h"
#include "game/ui/popups/AlertWindow.h"

namespace Pelanor {

REGISTER(DealPacksHandler, m_DealPackList, m_DealPackUI, m_RemainingTimeText, Prefix, m_DealsNavButtonUnlocker);
REGISTER(DealsNavButtonUnlocker);
REGISTER(DealPackUI, m_Button, m_PackIcon, m_AmountTxt, m_PackNameTxt, m_RemainingTime, m_ClaimableVisual,
         m_DisabledLayer);
REGISTER(DealTab, m_DealPacksList);

namespace {

/// "hh:mm:ss" with every hour counted, however many; the frame a rotation runs out reads as zero, not as a
/// negative time.
std::string ClockText(int64_t ticks, std::string_view format)
{
    // A second has 10,000,000 ticks, so 36,610,000,000 ticks are 3,661 seconds and read 01:01:01.
    // Hours do not roll over into days: 25 hours read 25:00:00.
    const int64_t seconds = std::max<int64_t>(0, ticks / 10'000'000);
    return fmt::format(fmt::runtime(format), seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

// The rotation

void DealPacksHandler::OnCreate()
{
    Instance = this;
    m_DealsNavButtonUnlocker->Init(this);
    RegisterForFastForwardCallback();
    for (const DealPackPtr& deal : m_DealPackList->AllDeals())
        deal->RegisterForFastForwardCallback();
    // The section starts hidden; TryUnlock shows it once the level allows.
    m_DealPackUI->SetActive(false);
    if (IsUnlocked())
        EnableDealPack();
    else
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &DealPacksHandler::OnPlayerLevelledUp);
}

void DealPacksHandler::EnableDealPack()
{
    _isEnabled = true;
    Initialize();
    TryUnlock();
}

void DealPacksHandler::TryUnlock()
{
    if (IsUnlocked())
        m_DealPackUI->SetActive(true);
}

void DealPacksHandler::Initialize()
{
    // The first run starts a rotation now; later runs carry on with the saved one.
    if (!SaveSystem::HasKey(TimeUpKey)) {
        SavedTicks::Write(TimeUpKey, Clock::UtcNow().ticks);
        SaveSystem::Save();
    }
    _lastClaimTick = SavedTicks::Read(TimeUpKey);
}

void DealPacksHandler::OnPlayerLevelledUp(int)
{
    if (!IsUnlocked())
        return;
    // The first level that unlocks the section ends the subscription, so the unlock happens once.
    // The section is enabled before OnUnlock is raised, so listeners find it ready.
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &DealPacksHandler::OnPlayerLevelledUp);
    EnableDealPack();
    OnUnlock.Raise();
}

void DealPacksHandler::Update()
{
    if (!_isEnabled)
        return;
    RefreshValues();
    if (m_RemainingTimeText && m_RemainingTimeText->GetSceneObject()->IsActiveInHierarchy())
        m_RemainingTimeText->SetText(Prefix.Get() + " " + ClockText(RemainingTicks, "{:02}:{:02}:{:02}"));
}

void DealPacksHandler::RefreshValues()
{
    // Start plus 24 hours minus now: 5 hours into a rotation, 19 hours remain.
    RemainingTicks = Numbers::SaturatingAdd(_lastClaimTick, RotationTicks - Clock::UtcNow().ticks);
    if (RemainingTicks < 0) {
        // The next rotation starts now, not where the old one ended: after three days away there
        // is one new draw and a full day ahead. RemainingTicks stays negative until the next
        // frame's refresh.
        SavedTicks::Write(TimeUpKey, Clock::UtcNow().ticks);
        SaveSystem::Save();
        _lastClaimTick = SavedTicks::Read(TimeUpKey);
        m_DealPackList->GenerateNewSelection();
        OnTimeUp.Raise();
    }
}

void DealsNavButtonUnlocker::Init(Ref<DealPacksHandler> handler)
{
    _handler = handler;
    // Passes the handler's unlock on as its own; a section that is already unlocked has nothing to
    // announce.
    if (!IsUnlocked())
        handler->OnUnlock.Subscribe(this, [this] { OnUnlock.Raise(); });
}

// A deal's card

void DealPackUI::OnCreate()
{
    m_Button->OnClick.Subscribe(this, &DealPackUI::OnClick);
    if (DealPacksHandler::Instance)
        DealPacksHandler::Instance->OnTimeUp.Subscribe(this, [this] {
            if (_deal)
                RefreshUI();
        });
}

void DealPackUI::OnDestroy() { SetDealPack(nullptr); }

// The old deal is let go before the new one is followed, so a card listens to one deal at most.
// Null only lets go, which is how OnDestroy uses it.
void DealPackUI::SetDealPack(DealPackPtr deal)
{
    if (_deal)
        _deal->OnCanClaimStateChange.Unsubscribe(this, &DealPackUI::RefreshUI);
    _deal = std::move(deal);
    if (_deal)
        _deal->OnCanClaimStateChange.Subscribe(this, &DealPackUI::RefreshUI);
}

void DealPackUI::Setup(DealPackPtr deal)
{
    // A card that gets a deal while GrantReward holds it frozen is released, or the RefreshUI
    // below would return without drawing the new deal.
    _canRefreshUI = true;
    SetDealPack(deal);
    if (_deal->CurrencyRewardData)
        _deal->CurrencyRewardData->SetIcon(_deal->GetIcon());
    m_PackIcon->SetSprite(_deal->GetIcon());
    m_PackNameTxt->SetText(_deal->GetLocalizedName());
    RefreshUI();
    OnDealPackSetup.Raise();
}

void DealPackUI::RefreshUI()
{
    if (!_canRefreshUI || !_deal)
        return;
    // This may raise the event that calls RefreshUI again. The nested call finds the state already
    // stored, so it raises nothing and the recursion ends there.
    _deal->RefreshValues();
    if (_deal->CurrencyRewardData)
        m_AmountTxt->SetText(Helper::GetRoundUpNumbersAsString(_deal->CurrencyRewardData->GetRewardAmount()));
    m_ClaimableVisual->SetActive(_deal->CanClaim);
    m_RemainingTime->SetObjectActive(!_deal->CanClaim);
    m_DisabledLayer->SetActive(!_deal->CanClaim);
    m_Button->ChangeCategory(_deal->HasAd ? AdManager::AdCategory::RewardAd : AdManager::AdCategory::None);
}

void DealPackUI::Update()
{
    // Shows the ticks of the deal's last RefreshValues; the card does not count down by itself.
    if (_deal)
        m_RemainingTime->SetText(ClockText(_deal->RemainingTicks, "{:02}h.{:02}m.{:02}s"));
}

void DealPackUI::OnClick()
{
    AudioManager::ButtonClick();
    if (!_deal || !_deal->CanClaim)
        return;
    if (!m_Button->IsAdButton())
        return GrantReward();
    if (!AdManager::Instance->IsRewardedAdAvailable()) {
        const auto& texts = LocalizationManager::Instance->CommonFields;
        return AlertWindow::ShowMsg(texts.NoAdsAvailableMessage.Get(), texts.NoAdsAvailableTitle.Get());
    }
    AdManager::Instance->ShowRewardedAd(_deal->AdId, {this, &DealPackUI::GrantReward});
}

void DealPackUI::GrantReward()
{
    // Held by copy, so the claim is recorded on the deal that paid even if the card is given
    // another one meanwhile.
    const DealPackPtr deal = _deal;
    const std::shared_ptr<CurrencyRewardData> reward = deal->CurrencyRewardData;
    const Action done{this, [this] {
                          _canRefreshUI = true;
                          RefreshUI();
                      }};
    if (CollectRewardUI::Instance)
        CollectRewardUI::Instance->Init(RewardList{reward}, "Deal Pack", RewardProcessType::GiveSecretlyAtBeginning,
                                        done);
    else // Claimed is claimed: without the panel the deal still pays, and the card is not left frozen.
        PurchaseManager::GiveRewardSilently(reward);
    AnalyticsController::SendFreeDealGrantedEvent(reward->Currency(), reward->GetRewardAmount());
    // With the panel in use the card keeps its look until the panel calls done; without it nothing
    // would release the card, so it stays unfrozen.
    _canRefreshUI = CollectRewardUI::Instance == nullptr;
    // Has to come before the refresh, which would otherwise find the deal still claimable.
    deal->UpdateLastClaim();
    if (_canRefreshUI)
        RefreshUI();
}

// The cards of the selection

void DealTab::OnCreate()
{
    // Takes in cards that are switched off too, since Init has to be able to show them.
    _cards = GetComponentsInChildren<DealPackUI>(Inactive::Include);
    _created = true;
    Init();
}

void DealTab::Start() { m_DealPacksList->OnSelectedDealsChanged.Subscribe(this, &DealTab::Init); }

void DealTab::OnEnable()
{
    // Before creation there are no cards to fill, and OnCreate calls Init itself.
    if (_created)
        Init();
}

// Three deals on six cards fill the first three and hide the others; deals beyond the last card
// are not shown.
void DealTab::Init()
{
    const std::vector<DealPackPtr>& selection = m_DealPacksList->SelectedDeals();
    for (int i = 0; i < Count(_cards); ++i) {
        _cards[i]->SetObjectActive(InRange(selection, i));
        if (InRange(selection, i))
            _cards[i]->Setup(selection[i]);
    }
}

// Returns every deal, not just the selected ones, so the entries still cover the selection after a
// new draw; RefreshValues returns at once for an inactive deal. The pointers are borrowed and last
// only as long as the deals themselves.
std::vector<IRefreshable*> DealTab::GetRefreshable()
{
    std::vector<IRefreshable*> entries;
    for (const DealPackPtr& deal : m_DealPacksList->AllDeals())
        entries.push_back(deal.get());
    return entries;
}

} // namespace Pelanor
