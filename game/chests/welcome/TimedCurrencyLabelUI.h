#pragma once

#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;

/// A timed currency's balance, and the time to its next grant.
class TimedCurrencyLabelUI : public Component {
    ENGINE_TYPE(TimedCurrencyLabelUI, Component)

public:
    void SetCurrency(Ref<Currency> currency);
    void SetVisible(bool visible);

private:
    void OnCreate() override { SetCurrency(m_Currency); }
    void LateUpdate() override;
    void RefreshAmount();

    Ref<Text> m_AmountText;
    Ref<Text> m_TimerText;
    OptionalRef<Currency> m_Currency;
    bool m_IncludeCurrencySprite = true;

    bool _visible = false;
    int64_t _lastTimerSeconds = -1;
};

} // namespace Pelanor
