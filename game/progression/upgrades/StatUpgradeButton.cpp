/*
 * Shows the price of a stat's next tier on a button and turns a press into an upgrade request or a
 * top-up offer. It does not upgrade the stat itself: it raises OnUpgradeButtonClickEvent and
 * leaves the purchase to the handlers. UpdateVisual redraws everything from the stat and the
 * balances, and runs on Initialize, on enabling and on each currency update while enabled. Until
 * Initialize has supplied a stat, drawing and presses do nothing.
 */
#include "game/progression/upgrades/StatUpgradeButton.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/ShineOnInteractable.h"
#include "framework/utilities/Helper.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/shops/topup/TopUpUI.h"

namespace Pelanor {

REGISTER(SecondaryCurrencyUpgradeItem, Icon, AmountText, NormalColor, NotEnoughCurrencyColor);
REGISTER(StatUpgradeButton, m_Button, m_PriceLabel, m_UseImage, m_ButtonDefaultColor, m_ButtonDefaultPressedColor,
         m_InsufficientButtonColor, m_InsufficientCurrencyColor, m_ButtonDefaultSprite, m_ButtonDefaultPressedSprite,
         m_InsufficientButtonSprite, m_UIShinyOnInteractable, m_SecondaryCurrencyUpgradeItems,
         m_SecondaryCurrencyParentLayout, m_YOffsetForSecondaryCurrencyItems, m_YOffsetInitial, m_LocalizedMax,
         m_AllowOverrideInteraction);

namespace {

// Six hex digits for a color tag, without alpha. Clamping keeps each part within two digits: red
// 1, green 0.5 and blue 0 give FF8000.
std::string RgbDigits(Color color)
{
    const auto byte = [](float part) { return Numbers::RoundToInt(Math::Clamp01(part) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

void SecondaryCurrencyUpgradeItem::Init(Ref<Sprite> sprite, std::string amount)
{
    Icon->SetSprite(sprite);
    AmountText->SetText(std::move(amount));
}

void SecondaryCurrencyUpgradeItem::SetColor(bool hasEnough)
{
    AmountText->SetColor(hasEnough ? NormalColor : NotEnoughCurrencyColor);
}

void StatUpgradeButton::Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency)
{
    _stat = stat;
    _currency = currency;
    // Reading this again on a later call is harmless, because prices are colored by tags in the
    // text and the label's own color stays as it was.
    _initialPriceColor = m_PriceLabel->GetColor();
    // Only the first call clears the event, so handlers must subscribe after it; later calls with
    // another stat keep them.
    if (!std::exchange(_isInitialized, true))
        OnUpgradeButtonClickEvent.Clear();
    UpdateVisual();
}

void StatUpgradeButton::OnEnable()
{
    // OnDisable leaves the click handler in place, so without clearing, each re-enabling would add
    // another and one press would raise the event several times. Handlers that others put on this
    // button go as well.
    m_Button->OnClick.Clear();
    m_Button->OnClick.Subscribe(this, &StatUpgradeButton::OnButtonClick);
    CallAfterFrames(2, &StatUpgradeButton::RefreshLabel);
    CurrencyManager::Instance->OnCurrencyUpdateEvent.Subscribe(this, &StatUpgradeButton::UpdateVisual);
    UpdateVisual();
}

void StatUpgradeButton::OnDisable()
{
    CurrencyManager::Instance->OnCurrencyUpdateEvent.Unsubscribe(this, &StatUpgradeButton::UpdateVisual);
}

void StatUpgradeButton::OnDestroy()
{
    m_Button->OnClick.Clear();
    CurrencyManager::Instance->OnCurrencyUpdateEvent.Unsubscribe(this, &StatUpgradeButton::UpdateVisual);
}

void StatUpgradeButton::RefreshLabel() { m_PriceLabel->MarkGlyphsDirty(); }

// Stores the flags without redrawing; the look follows at the next UpdateVisual.
void StatUpgradeButton::SetAllowButtonInteraction(bool allow, bool isMax)
{
    _allowButtonInteraction = allow;
    _overrideToMaxText = isMax;
}

// Needs a stat, so callers check _stat first.
const UpgradeStatTierData& StatUpgradeButton::NextTier() const { return _stat->GetTier(_stat->CurrentTier + 1); }

void StatUpgradeButton::UpdateVisual()
{
    if (!_stat)
        return;
    for (const Ref<SecondaryCurrencyUpgradeItem>& item : m_SecondaryCurrencyUpgradeItems)
        item->SetObjectActive(false);
    // Every redraw hides all the items and fills them again from the first, so none is left over
    // from a tier with more currencies.
    _secondaryCurrencyItemsIndex = 0;

    const UpgradeStatTierData& next = NextTier();
    const bool severalCurrencies = next.PriceInfos.size() > 1;
    // The override shows the maximum text even while the stat still has tiers left.
    if (_stat->IsMax() || _overrideToMaxText) {
        m_PriceLabel->SetText(m_LocalizedMax);
        m_Button->SetInteractable(false);
        SetAnchoredY(m_YOffsetInitial);
        // No empty strip of prices, and the unaffordable look without a shine, also on a button first shown at its
        // maximum, which would otherwise keep its template's look.
        m_SecondaryCurrencyParentLayout->SetObjectActive(false);
        SetLook(false);
        ShowShine(false);
        return;
    }

    // Decides the look and the shine, not whether the button reacts. A button that is not allowed
    // looks unaffordable even when the balance is enough.
    const bool pressable = next.HasEnoughCurrency() && IsAllowed();
    // A tier without prices shows 0. The first price is drawn with the icon and balance of
    // _currency, so the main currency is expected to come first.
    ShowMainPrice(next.PriceInfos.empty() ? 0 : next.PriceInfos.front().Price);
    SetLook(pressable);
    m_SecondaryCurrencyParentLayout->SetObjectActive(severalCurrencies);
    SetAnchoredY(severalCurrencies ? m_YOffsetForSecondaryCurrencyItems : m_YOffsetInitial);
    if (severalCurrencies)
        ShowSecondaryPrices(next);
    // Also when it cannot be paid for: the press then offers a top-up.
    m_Button->SetInteractable(true);
    ShowShine(pressable);
}

void StatUpgradeButton::ShowMainPrice(int64_t price)
{
    // A balance equal to the price is enough. The color tag encloses only the number and leaves
    // the icon outside.
    const Color color = _currency->CurrencyInAccount() < price ? m_InsufficientCurrencyColor : _initialPriceColor;
    m_PriceLabel->SetText(fmt::format("{}  <color=#{}>{}</color>", _currency->TMPSpriteText, RgbDigits(color),
                                      Helper::GetRoundUpNumbersAsString(price)));
}

void StatUpgradeButton::SetAnchoredY(float y)
{
    const Ref<RectTransform> rect = RectOf(this);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void StatUpgradeButton::ShowSecondaryPrices(const UpgradeStatTierData& next)
{
    for (const PriceInfo& price : next.PriceInfos) {
        // The main currency is already on the button. With three currencies, the two others take
        // the first two items; prices beyond the number of items are not shown.
        if (price.Currency == _currency || _secondaryCurrencyItemsIndex >= Count(m_SecondaryCurrencyUpgradeItems))
            continue;
        const Ref<SecondaryCurrencyUpgradeItem> item = m_SecondaryCurrencyUpgradeItems[_secondaryCurrencyItemsIndex++];
        item->SetObjectActive(true);
        item->Init(price.Currency->Icon, std::to_string(price.Price));
        item->SetColor(price.Currency->CurrencyInAccount() >= price.Price);
    }
    // Items have just been switched on and filled, so the row is laid out at once.
    Layout::RebuildNow(RectOf(m_SecondaryCurrencyParentLayout));
}

void StatUpgradeButton::SetLook(bool pressable)
{
    Engine::Button& button = *m_Button;
    if (m_UseImage) {
        // The sprites change over the button's tint rather than as a bare swap, so that a template without a pressed
        // sprite still shows a press.
        const OptionalRef<Sprite> look = pressable ? m_ButtonDefaultSprite : m_InsufficientButtonSprite;
        button.TargetGraphic().As<Image>()->SetSprite(look);
        // The highlighted and selected states follow the normal one, so a button that stays
        // selected after a press does not keep its former look.
        button.HighlightedSprite = button.SelectedSprite = look;
        button.PressedSprite = pressable ? m_ButtonDefaultPressedSprite : m_InsufficientButtonSprite;
        button.DisabledSprite = m_InsufficientButtonSprite;
    } else {
        button.NormalColor = pressable ? m_ButtonDefaultColor : m_InsufficientButtonColor;
        button.HighlightedColor = button.SelectedColor = button.NormalColor;
        button.PressedColor = pressable ? m_ButtonDefaultPressedColor : m_InsufficientButtonColor;
        if (pressable) {
            button.ColorMultiplier = 1;
            button.FadeDuration = 0.1f;
        }
    }
    // The assignments above only change what each state should look like; this applies them to the
    // state the button is in now.
    button.RefreshState();
}

void StatUpgradeButton::ShowShine(bool play)
{
    if (!m_UIShinyOnInteractable)
        return;
    // Disabling is followed by Stop, so that a shine already under way ends too.
    m_UIShinyOnInteractable->SetEnabled(play);
    if (!play)
        m_UIShinyOnInteractable->Stop();
}

// An affordable press that is not allowed does nothing. An unaffordable one offers a top-up for
// the first currency that falls short, and only that one. If a currency is listed at 30 and at 40
// with 50 in hand, each entry alone looks payable, but the total of 70 is not, and 70 is the
// amount passed on.
void StatUpgradeButton::OnButtonClick()
{
    if (!_stat)
        return;
    if (NextTier().HasEnoughCurrency()) {
        if (IsAllowed())
            OnUpgradeButtonClickEvent.Raise();
        return;
    }
    // By the currency's total in the tier, as affordability counts it, so that a currency listed twice is offered
    // what it really lacks.
    for (const PriceInfo& price : NextTier().PriceInfos)
        if (const int64_t total = NextTier().PriceIn(price.Currency); price.Currency->CurrencyInAccount() < total)
            return TopUpUI::Offer(price.Currency, total);
}

} // namespace Pelanor
