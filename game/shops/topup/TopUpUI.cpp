/*
 * Runs the popups that offer packs for a currency. `Offer` sends diamonds to a popup with fixed
 * cards, filled once at creation, and everything else to one that picks a pack list and a card
 * look and makes fresh copies at each opening. Keys have their own popup, which refills its fixed
 * cards each time it is shown. The popups are reached through static instances set in `OnCreate`,
 * so they must be created before the first offer.
 */
#include "game/shops/topup/TopUpUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/CurrencyManager.h"

namespace Pelanor::UI {

REGISTER(CurrencyTopUpUI, m_MeatCurrencyPack, m_PearlCurrencyPack, m_GemCurrencyPack, m_NoThanks);
REGISTER(DiamondTopUpUI, m_CurrencyPackOne, m_CurrencyPackTwo, m_BundlePackUI, m_NoThanks);
REGISTER(KeyTopUpUI, m_CloseButton, m_PacksUI);

namespace {

const ShopData& Shop() { return *PurchaseManager::Instance->ShopData(); }

bool FirstRewardIs(const Ref<CurrencyPacksList>& list, const Ref<Currency>& currency)
{
    // Recognises a list by the reward of its first pack, which takes all its packs to be for one
    // currency. A missing or empty list matches nothing.
    return list && !list->m_Data.empty() && list->m_Data.front()->CurrencyRewardData->Currency() == currency;
}

/// Hides the cards for which there is no pack.
void Fill(const std::vector<Ref<CurrencyPackUI>>& cards, const std::vector<CurrencyPackPtr>& packs)
{
    for (int i = 0; i < Count(cards); ++i) {
        // With 3 cards and 2 packs, cards 0 and 1 are set up and card 2 is hidden. With 2 cards
        // and 5 packs, the last 3 packs are not shown.
        cards[i]->SetObjectActive(InRange(packs, i));
        if (InRange(packs, i))
            cards[i]->Setup(packs[i]);
    }
}

} // namespace

void TopUpUI::Offer(Ref<Currency> currency, int64_t price)
{
    // The price plays no part for diamonds, as that popup has the same offers whatever is needed.
    if (currency == CurrencyManager::Instance->DiamondCurrency)
        DiamondTopUpUI::Instance->PlayShow();
    else
        CurrencyTopUpUI::Instance->Show(currency, price);
}

// The two popups answer a tap alike: the pack's own listener starts the purchase, and the popup closes at once.

void CurrencyTopUpUI::OnPackClicked()
{
    AudioManager::ButtonClick();
    OnPurchaseAttempted.Raise();
    PlayHide();
}

void CurrencyTopUpUI::OnNoThanksClick()
{
    AudioManager::ButtonClick();
    // Refusing and buying both end in `PlayHide`; only the event raised tells a listener which of
    // them happened.
    OnNoThanksClicked.Raise();
    PlayHide();
}

// Shared by the two currency packs and the bundle, so it does not know which one was tapped.
void DiamondTopUpUI::OnPackClicked()
{
    AudioManager::ButtonClick();
    OnPurchaseAttempted.Raise();
    PlayHide();
}

void DiamondTopUpUI::OnNoThanksClick()
{
    AudioManager::ButtonClick();
    OnNoThanksClicked.Raise();
    PlayHide();
}

void CurrencyTopUpUI::OnCreate()
{
    Instance = this;
    Base::OnCreate();
    m_NoThanks->OnClick.Subscribe(this, &CurrencyTopUpUI::OnNoThanksClick);
}

void CurrencyTopUpUI::OnDestroy()
{
    // Done before the base teardown, while this popup can still detach itself from its cards.
    RemoveDisplayedPacks();
    Base::OnDestroy();
}

void CurrencyTopUpUI::RemoveDisplayedPacks()
{
    for (const Ref<CurrencyPackUI>& card : _displayedPacks) {
        // A scene that closes may take the copies before the popup.
        if (!card)
            continue;
        if (const Ref<Button> button = card->Button())
            button->OnClick.Unsubscribe(this, &CurrencyTopUpUI::OnPackClicked);
        card->OnPurchaseCancelled.Unsubscribe(this, &CurrencyTopUpUI::CancelledPurchase);
        // Takes the card out of view at once, even if its destruction comes later.
        card->SetObjectActive(false);
        Destroy(card->GetSceneObject());
    }
    // Leaves nothing for a second call to handle, as both `Show` and `OnDestroy` come through
    // here.
    _displayedPacks.clear();
}

void CurrencyTopUpUI::Show(Ref<Currency> currency, int64_t price, bool showAll)
{
    RemoveDisplayedPacks();
    // These three are only patterns to copy from and stay hidden themselves.
    for (const Ref<CurrencyPackUI>& look : {m_MeatCurrencyPack, m_PearlCurrencyPack, m_GemCurrencyPack})
        look->SetObjectActive(false);

    const ShopData& shop = Shop();
    const CurrencyManager& money = *CurrencyManager::Instance;
    Ref<CurrencyPackUI> look;
    Ref<CurrencyPacksList> list;
    // Sets look and list together, so a list never comes without a card to copy.
    const auto use = [&](const Ref<CurrencyPackUI>& card, const Ref<CurrencyPacksList>& packs) {
        look = card;
        list = packs;
    };
    // The pearl colours share one look but have a list each. Tickets and boss resummons are
    // recognised by their list's first reward and borrow the meat or gem look. A currency that
    // matches nothing leaves both empty, and the popup opens without cards.
    if (currency == money.MeatCurrency)
        use(m_MeatCurrencyPack, shop.m_MeatPacksData);
    else if (currency == money.PearlCurrencyCyan)
        use(m_PearlCurrencyPack, shop.m_PearlCyanPacksData);
    else if (currency == money.PearlCurrencyBlack)
        use(m_PearlCurrencyPack, shop.m_PearlBlackPacksData);
    else if (currency == money.PearlCurrencyGreen)
        use(m_PearlCurrencyPack, shop.m_PearlGreenPacksData);
    else if (currency == money.PearlCurrencyPurple)
        use(m_PearlCurrencyPack, shop.m_PearlPurplePacksData);
    else if (currency == money.GemCurrency)
        use(m_GemCurrencyPack, shop.m_GemPacksData);
    else if (currency == money.GemBlueCurrency)
        use(m_GemCurrencyPack, shop.m_BlueGemPacksData);
    else if (FirstRewardIs(shop.m_ResearchTicketPacksData, currency))
        use(m_MeatCurrencyPack, shop.m_ResearchTicketPacksData);
    else if (FirstRewardIs(shop.m_DungeonTicketPacksData, currency))
        use(m_MeatCurrencyPack, shop.m_DungeonTicketPacksData);
    else if (FirstRewardIs(shop.m_BossResummonPacksData, currency))
        use(m_GemCurrencyPack, shop.m_BossResummonPacksData);

    std::vector<CurrencyPackPtr> packs;
    if (list) {
        // With `showAll` there is a card for each pack of the currency. Otherwise there is one at
        // most, chosen by the list from the currency and price; a null answer adds none.
        if (showAll)
            packs = list->PacksOf(currency);
        else if (CurrencyPackPtr pack = list->GetCheapestNeededPack({currency, price}))
            packs.push_back(pack);
    }
    // The meat card stands in when no look was chosen, because the layout below needs a parent
    // even with no cards to place.
    const Ref<Transform> parent = (look ? look : m_MeatCurrencyPack)->GetTransform()->Parent();
    for (const CurrencyPackPtr& pack : packs) {
        const Ref<CurrencyPackUI> card = Instantiate(look, parent);
        // The pattern was hidden above, so its copy has to be switched on.
        card->SetObjectActive(true);
        card->Setup(pack);
        card->Button()->OnClick.Subscribe(this, &CurrencyTopUpUI::OnPackClicked);
        card->OnPurchaseCancelled.Subscribe(this, &CurrencyTopUpUI::CancelledPurchase);
        // Kept so that the next `Show`, or the popup's end, can detach and destroy this copy.
        _displayedPacks.push_back(card);
    }
    // Places the new cards before the popup starts to appear.
    Layout::RebuildNow(RectOf(parent));
    PlayShow();
    PurchaseManager::Instance->AddIapPurchaseOfferer(this, false);
}

void DiamondTopUpUI::OnCreate()
{
    Instance = this;
    Base::OnCreate();
    // Takes the first two diamond packs, once; later openings show these same cards without
    // reading the catalogue again.
    Fill({m_CurrencyPackOne, m_CurrencyPackTwo}, Shop().m_DiamondPacksData->m_Data);
    // A catalogue with fewer bundles must not read past its end.
    constexpr int offeredBundle = 2;
    const std::vector<BundlePack>& bundles = Shop().m_BundlePackList->m_Data;
    // Index 2 is the third bundle: with 2 bundles in the catalogue the card is hidden, with 3 it
    // shows the last.
    m_BundlePackUI->SetObjectActive(InRange(bundles, offeredBundle));
    if (InRange(bundles, offeredBundle))
        m_BundlePackUI->Setup(bundles[offeredBundle]);
    m_CurrencyPackOne->Button()->OnClick.Subscribe(this, &DiamondTopUpUI::OnPackClicked);
    m_CurrencyPackTwo->Button()->OnClick.Subscribe(this, &DiamondTopUpUI::OnPackClicked);
    m_BundlePackUI->Button()->OnClick.Subscribe(this, &DiamondTopUpUI::OnPackClicked);
    m_NoThanks->OnClick.Subscribe(this, &DiamondTopUpUI::OnNoThanksClick);
}

void DiamondTopUpUI::Start()
{
    Base::Start();
    m_CurrencyPackOne->OnPurchaseCancelled.Subscribe(this, &DiamondTopUpUI::CancelledPurchase);
    m_CurrencyPackTwo->OnPurchaseCancelled.Subscribe(this, &DiamondTopUpUI::CancelledPurchase);
    m_BundlePackUI->OnPurchaseCancelled.Subscribe(this, &DiamondTopUpUI::CancelledPurchase);
}

void DiamondTopUpUI::OnDestroy()
{
    // Each card is tested because a closing scene may have destroyed it before this popup.
    if (m_CurrencyPackOne)
        m_CurrencyPackOne->OnPurchaseCancelled.Unsubscribe(this, &DiamondTopUpUI::CancelledPurchase);
    if (m_CurrencyPackTwo)
        m_CurrencyPackTwo->OnPurchaseCancelled.Unsubscribe(this, &DiamondTopUpUI::CancelledPurchase);
    if (m_BundlePackUI)
        m_BundlePackUI->OnPurchaseCancelled.Unsubscribe(this, &DiamondTopUpUI::CancelledPurchase);
    Base::OnDestroy();
}

void KeyTopUpUI::OnCreate()
{
    _instance = this;
    Base::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &KeyTopUpUI::Close);
    // Tapping a pack closes the popup through the same handler as the close button; no event of
    // this popup tells the two apart.
    for (const Ref<CurrencyPackUI>& card : m_PacksUI)
        card->Button()->OnClick.Subscribe(this, &KeyTopUpUI::Close);
}

void KeyTopUpUI::Close()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void KeyTopUpUI::Show(Ref<Currency> keyCurrency)
{
    // Refilled at each opening, since the cards are reused for different key currencies and may
    // still hold the previous one's packs.
    Fill(_instance->m_PacksUI, Shop().m_KeyPacksData->PacksOf(keyCurrency));
    _instance->PlayShow();
    PurchaseManager::Instance->AddIapPurchaseOfferer(_instance, false);
}

} // namespace Pelanor::UI
