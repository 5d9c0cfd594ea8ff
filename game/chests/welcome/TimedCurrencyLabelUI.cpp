/*
 * Keeps two texts up to date: a currency's balance, rewritten after its update event marks it
 * dirty, and a countdown polled in LateUpdate from a reward controller found in the scene. Both
 * wait for SetVisible(true) and an enabled component. The old source is released before a new one
 * is taken, so at most one currency and one controller are listened to.
 */
#include "game/chests/welcome/TimedCurrencyLabelUI.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "game/chests/welcome/WelcomeBackRewardController.h"
#include "game/data/currencies/Currency.h"

namespace Pelanor {

REGISTER(TimedCurrencyLabelUI, m_AmountText, m_TimerText, m_Currency, m_IncludeCurrencySprite, SetVisible);

void TimedCurrencyLabelUI::SetCurrency(Ref<Currency> currency)
{
    // A disabled label binds without listening; OnEnable calls this again and subscribes then.
    BindCurrency(currency, IsActiveAndEnabled());
    Refresh();
}

void TimedCurrencyLabelUI::BindCurrency(Ref<Currency> currency, bool listen)
{
    if (m_Currency)
        m_Currency->Update.UnsubscribeAll(this);
    m_Currency = currency;
    if (m_Currency && listen)
        m_Currency->Update.Subscribe(this, &TimedCurrencyLabelUI::OnCurrencyUpdated);
    _amountDirty = true;
}

void TimedCurrencyLabelUI::SetVisible(bool visible)
{
    _visible = visible;
    // Just the timer is hidden; the amount keeps its last text.
    if (!visible)
        return HideTimer();
    // Lets the search run at once instead of waiting out the second since the last one.
    _nextControllerSearchTime = 0;
    TryBindController();
    Refresh();
}

void TimedCurrencyLabelUI::OnEnable()
{
    // Binding the same currency again renews the subscription and marks the amount dirty, since
    // updates were missed while disabled.
    SetCurrency(m_Currency);
    if (!_visible)
        return;
    TryBindController();
    Refresh();
}

void TimedCurrencyLabelUI::LateUpdate()
{
    if (!_visible)
        return;
    TryBindController();
    Refresh();
}

void TimedCurrencyLabelUI::OnDisable()
{
    if (m_Currency)
        m_Currency->Update.UnsubscribeAll(this);
    HideTimer();
    ReleaseController();
}

void TimedCurrencyLabelUI::OnDestroy()
{
    if (m_Currency)
        m_Currency->Update.UnsubscribeAll(this);
    ReleaseController();
}

void TimedCurrencyLabelUI::Refresh()
{
    if (!_visible || !IsActiveAndEnabled())
        return;
    RefreshAmount();
    RefreshTimer();
}

void TimedCurrencyLabelUI::OnCurrencyUpdated()
{
    // While hidden just this mark is kept, and the next Refresh writes the text.
    _amountDirty = true;
    if (_visible && IsActiveAndEnabled())
        RefreshAmount();
}

void TimedCurrencyLabelUI::RefreshAmount()
{
    if (!_amountDirty || !m_AmountText)
        return;
    _amountDirty = false;
    if (!m_Currency)
        return m_AmountText->SetText(std::string());
    // A balance of 30 with a soft maximum of 100 reads 30/100 after the sprite; without a soft
    // maximum it reads 30, and a negative balance reads 0.
    const std::string prefix = m_IncludeCurrencySprite ? m_Currency->TMPSpriteText + " " : "";
    const std::string cap = m_Currency->SoftMaxAmount > 0 ? fmt::format("/{}", m_Currency->SoftMaxAmount) : "";
    m_AmountText->SetText(fmt::format("{}{}{}", prefix, std::max<int64_t>(0, m_Currency->CurrencyInAccount()), cap));
}

void TimedCurrencyLabelUI::RefreshTimer()
{
    TimeSpan remaining;
    if (!m_TimerText || !m_Currency || !_controller || !_controller->TryGetRemainingTime(m_Currency, remaining))
        return HideTimer();
    const int64_t seconds = remaining.ticks / TimeSpan::TicksPerSecond;
    // This runs every frame while visible, so the text is rewritten only when the whole second
    // changes or the object was switched off.
    if (seconds == _lastTimerSeconds && m_TimerText->GetSceneObject()->IsActiveSelf())
        return;
    _lastTimerSeconds = seconds;
    // Hours are the total, held at 99 to fit two digits: 100 h 5 min 7 s reads 99:05:07.
    m_TimerText->SetText(fmt::format("{:02}:{:02}:{:02}",
                                     std::min<int64_t>(99, remaining.ticks / TimeSpan::TicksPerHour),
                                     remaining.Minutes(), remaining.Seconds()));
    m_TimerText->SetObjectActive(true);
}

void TimedCurrencyLabelUI::HideTimer()
{
    if (m_TimerText)
        m_TimerText->SetObjectActive(false);
    // No remaining time gives -1, so the next countdown is written in any case.
    _lastTimerSeconds = -1;
}

void TimedCurrencyLabelUI::TryBindController()
{
    if (_controller && _controller->IsActiveAndEnabled())
        return;
    // A controller that has been disabled is dropped here, and the search for another begins with
    // a later call.
    if (_controller)
        return ReleaseController();
    if (Time::Real() < _nextControllerSearchTime)
        return;
    _nextControllerSearchTime = Time::Real() + 1;
    const Ref<WelcomeBackRewardController> found = FindComponent<WelcomeBackRewardController>();
    if (!found || !found->IsActiveAndEnabled())
        return;
    _controller = found;
    found->TimerAvailabilityChanged.Subscribe(this, [this] {
        if (_visible && IsActiveAndEnabled())
            RefreshTimer();
    });
}

void TimedCurrencyLabelUI::ReleaseController()
{
    if (_controller)
        _controller->TimerAvailabilityChanged.UnsubscribeAll(this);
    _controller = nullptr;
}

} // namespace Pelanor
