#include "game/chests/welcome/TimedCurrencyLabelUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "game/chests/welcome/WelcomeBackRewardController.h"
#include "game/data/currencies/Currency.h"

namespace Pelanor {

REGISTER(TimedCurrencyLabelUI, m_AmountText, m_TimerText, m_Currency, m_IncludeCurrencySprite, SetVisible);

void TimedCurrencyLabelUI::SetCurrency(Ref<Currency> currency)
{
    if (m_Currency)
        m_Currency->Update.UnsubscribeAll(this);
    m_Currency = currency;
    if (m_Currency)
        m_Currency->Update.Subscribe(this, &TimedCurrencyLabelUI::RefreshAmount);
    RefreshAmount();
}

void TimedCurrencyLabelUI::SetVisible(bool visible) { _visible = visible; }

void TimedCurrencyLabelUI::RefreshAmount()
{
    if (!m_Currency)
        return m_AmountText->SetText(std::string());
    const std::string prefix = m_IncludeCurrencySprite ? m_Currency->TMPSpriteText + " " : "";
    const std::string cap = m_Currency->SoftMaxAmount > 0 ? fmt::format("/{}", m_Currency->SoftMaxAmount) : "";
    m_AmountText->SetText(fmt::format("{}{}{}", prefix, std::max<int64_t>(0, m_Currency->CurrencyInAccount()), cap));
}

void TimedCurrencyLabelUI::LateUpdate()
{
    const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
    const std::optional<TimeSpan> left =
        _visible && controller ? controller->TryGetRemainingTime(m_Currency) : std::nullopt;
    m_TimerText->SetObjectActive(left.has_value());
    if (!left || left->ticks / TimeSpan::TicksPerSecond == _lastTimerSeconds)
        return;
    _lastTimerSeconds = left->ticks / TimeSpan::TicksPerSecond;
    m_TimerText->SetText(fmt::format("{:02}:{:02}:{:02}", std::min<int64_t>(99, left->ticks / TimeSpan::TicksPerHour),
                                     left->Minutes(), left->Seconds()));
}

} // namespace Pelanor
