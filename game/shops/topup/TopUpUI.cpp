#include "game/shops/topup/TopUpUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/CurrencyManager.h"

namespace Pelanor {

REGISTER(TopUpUI, m_NoThanks);
REGISTER(CurrencyTopUpUI, m_MeatCurrencyPack, m_PearlCurrencyPack, m_GemCurrencyPack, m_PackParent);
REGISTER(DiamondTopUpUI, m_CurrencyPackOne, m_CurrencyPackTwo, m_BundlePackUI);
REGISTER(KeyTopUpUI, m_PacksUI);

namespace {

const ShopData& Shop() { return *PurchaseManager::Instance->ShopData(); }

Ref<CurrencyPacksList> ListOf(Ref<Currency> currency)
{
    const ShopData& shop = Shop();
    for (const Ref<CurrencyPacksList>& list :
         {shop.m_MeatPacksData, shop.m_PearlCyanPacksData, shop.m_PearlBlackPacksData, shop.m_PearlGreenPacksData,
          shop.m_PearlPurplePacksData, shop.m_GemPacksData, shop.m_BlueGemPacksData, shop.m_ResearchTicketPacksData,
          shop.m_DungeonTicketPacksData, shop.m_BossResummonPacksData})
        if (!list->PacksOf(currency).empty())
            return list;
    return {};
}

} // namespace

void TopUpUI::Offer(Ref<Currency> currency, int64_t price)
{
    if (currency == CurrencyManager::Instance->DiamondCurrency)
        DiamondTopUpUI::Instance->PlayShow();
    else
        CurrencyTopUpUI::Instance->Show(currency, price);
}

void TopUpUI::OnCreate()
{
    Base::OnCreate();
    m_NoThanks->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        OnNoThanksClicked.Raise();
        PlayHide();
    });
}

void TopUpUI::Watch(Ref<PackCard> card)
{
    card->OnClicked.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        OnPurchaseAttempted.Raise();
        PlayHide();
    });
    card->OnPurchaseCancelled.Subscribe(this, [this] { OnPurchaseCancelled.Raise(); });
}

void TopUpUI::Fill(const std::vector<Ref<CurrencyPackUI>>& cards, const std::vector<CurrencyPackPtr>& packs)
{
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->SetObjectActive(InRange(packs, i));
        if (InRange(packs, i))
            cards[i]->Setup(packs[i]);
    }
}

void CurrencyTopUpUI::OnCreate()
{
    Instance = this;
    Base::OnCreate();
}

void CurrencyTopUpUI::Show(Ref<Currency> currency, int64_t price, bool showAll)
{
    for (const Ref<CurrencyPackUI>& card : _displayedPacks) {
        card->SetObjectActive(false);
        Destroy(card->GetSceneObject());
    }
    _displayedPacks.clear();

    std::vector<CurrencyPackPtr> packs;
    const Ref<CurrencyPacksList> list = ListOf(currency);
    if (list) {
        if (showAll)
            packs = list->PacksOf(currency);
        else if (CurrencyPackPtr pack = list->GetCheapestNeededPack({currency, price}))
            packs.push_back(pack);
    }
    const Prefab<CurrencyPackUI>& look = TemplateFor(list);
    for (const CurrencyPackPtr& pack : packs) {
        const Ref<CurrencyPackUI> card = Instantiate(look, m_PackParent);
        card->Setup(pack);
        Watch(card);
        _displayedPacks.push_back(card);
    }
    Layout::RebuildNow(RectOf(m_PackParent));
    PlayShow();
}

const Prefab<CurrencyPackUI>& CurrencyTopUpUI::TemplateFor(Ref<CurrencyPacksList> list) const
{
    const ShopData& shop = Shop();
    if (list == shop.m_PearlCyanPacksData || list == shop.m_PearlBlackPacksData || list == shop.m_PearlGreenPacksData ||
        list == shop.m_PearlPurplePacksData)
        return m_PearlCurrencyPack;
    if (list == shop.m_GemPacksData || list == shop.m_BlueGemPacksData || list == shop.m_BossResummonPacksData)
        return m_GemCurrencyPack;
    return m_MeatCurrencyPack;
}

void DiamondTopUpUI::OnCreate()
{
    Instance = this;
    Base::OnCreate();
    Watch(m_CurrencyPackOne);
    Watch(m_CurrencyPackTwo);
    Watch(m_BundlePackUI);
}

void DiamondTopUpUI::BeforeShow()
{
    Base::BeforeShow();
    Fill({m_CurrencyPackOne, m_CurrencyPackTwo}, Shop().m_DiamondPacksData->m_Data);
    constexpr int offeredBundle = 2;
    const std::vector<BundlePack>& bundles = Shop().m_BundlePackList->m_Data;
    m_BundlePackUI->SetObjectActive(InRange(bundles, offeredBundle));
    if (InRange(bundles, offeredBundle))
        m_BundlePackUI->Setup(bundles[offeredBundle]);
}

void KeyTopUpUI::OnCreate()
{
    _instance = this;
    Base::OnCreate();
    for (const Ref<CurrencyPackUI>& card : m_PacksUI)
        Watch(card);
}

void KeyTopUpUI::Show(Ref<Currency> keyCurrency)
{
    Fill(_instance->m_PacksUI, Shop().m_KeyPacksData->PacksOf(keyCurrency));
    _instance->PlayShow();
}

} // namespace Pelanor
