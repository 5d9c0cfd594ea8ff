/*
 * Keeps a HUD label in step with its currency's balance. Coins granted through AddCurrency change
 * the balance at once, and the delayed update event then starts CountUp, which runs the number up
 * from what is on screen. Show is the direct path: it ends a running count and writes the total
 * without animation.
 */
#include "game/data/labels/CurrencyLabelUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/Helper.h"
#include "game/data/currencies/Currency.h"

namespace Pelanor {

REGISTER(CurrencyLabelUI, m_CurrencyWallet, m_Icon, m_CurrencyText, m_AnimateToPosition, m_LabelContainer,
         m_WidthOffset, m_AddCollectionAmount, m_MeatDumpSfx, m_UpdateContainerSize);

void CurrencyLabelUI::Initialize()
{
    // Guarded because the public methods may run before OnCreate. The first target has to be kept
    // before SetSecondaryPosition overwrites it.
    if (std::exchange(_initialized, true))
        return;
    _initialTarget = m_AnimateToPosition;
    m_Icon->SetSprite(m_CurrencyWallet->Icon);
    PreWarm(m_CurrencyWallet, MaxCoins);
}

void CurrencyLabelUI::OnEnable()
{
    m_CurrencyWallet->Update.Subscribe(this, &CurrencyLabelUI::CountUp);
    Show();
}

void CurrencyLabelUI::OnDisable() { m_CurrencyWallet->Update.UnsubscribeAll(this); }

void CurrencyLabelUI::AddCurrency(int64_t amount, Vec3 fromPosition, bool isWorldPos)
{
    Initialize();
    GrantWithCoins(m_CurrencyWallet, amount, fromPosition, isWorldPos, m_MeatDumpSfx);
}

void CurrencyLabelUI::SetSecondaryPosition(bool value, Ref<Transform> secondaryPosition)
{
    Initialize();
    // PlayCoin reads the attractor as each coin starts, so the coins of a running burst that are
    // still waiting go to the new target.
    m_CoinAttractor = m_AnimateToPosition = value ? secondaryPosition : _initialTarget;
}

void CurrencyLabelUI::SetCurrencyTextPrefix(std::string prefix)
{
    CurrencyTextPrefix = std::move(prefix);
    Show();
}

void CurrencyLabelUI::SetCurrencyTextSuffix(std::string suffix)
{
    CurrencyTextSuffix = std::move(suffix);
    Show();
}

int64_t CurrencyLabelUI::ShownTotal() const
{
    return m_CurrencyWallet->CurrencyInAccount() + (m_AddCollectionAmount ? m_CurrencyWallet->CurrencyInCollection : 0);
}

void CurrencyLabelUI::SetAmountText(int64_t amount)
{
    // What it shows, not the last total reached: a count that starts while another runs then goes on from the number
    // on screen instead of jumping back.
    _currentAmount = amount;
    m_CurrencyText->SetText(CurrencyTextPrefix + Helper::GetRoundUpNumbersAsString(amount) + CurrencyTextSuffix);
}

void CurrencyLabelUI::Show()
{
    // Finishes the running count first, or its next step would overwrite the text set below.
    _count.Complete();
    SetAmountText(ShownTotal());
    FitContainer(false);
}

void CurrencyLabelUI::CountUp()
{
    const auto count = [this, from = _currentAmount, to = ShownTotal()](float t) {
        // Counting from 100 to 300 shows 150 at a t of 0.25. The last step takes the total itself,
        // so rounding in the double cannot leave a large amount slightly off.
        SetAmountText(t < 1 ? from + static_cast<int64_t>(static_cast<double>(to - from) * t) : to);
    };
    const Ref<Transform> text = m_CurrencyText->GetTransform();
    _count.Kill();
    // The text grows, counts, holds and shrinks, 0.7 in all. The container is fitted last, when
    // the final text gives the width.
    _count = Sequence::Create(this)
                 .Append(Tween::Scale(text, 1.25f, 0.15f))
                 .Append(Tween::Value(this, 0.f, 1.f, 0.2f, count))
                 .AppendInterval(0.25f)
                 .Append(Tween::Scale(text, 1, 0.1f))
                 .AppendCallback(this, [this] { FitContainer(true); })
                 .Unscaled();
}

void CurrencyLabelUI::FitContainer(bool animate)
{
    const Vec2 size(m_CurrencyText->PreferredWidth() + m_WidthOffset, m_LabelContainer->SizeDelta().y);
    // Width changes under 5 are ignored, so the container does not twitch with small differences
    // between digits.
    if (!m_UpdateContainerSize || std::abs(size.x - m_LabelContainer->SizeDelta().x) < 5)
        return;
    // An older resize still running would pull the width back to its own goal.
    _resize.Kill();
    if (animate)
        _resize = Tween::Size(m_LabelContainer, size, 0.1f).Unscaled();
    else
        m_LabelContainer->SetSizeDelta(size);
}

} // namespace Pelanor
