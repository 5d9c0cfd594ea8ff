#pragma once

#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
namespace WelcomeBackReward {
class WelcomeBackRewardController;
}
using WelcomeBackReward::WelcomeBackRewardController;

/// A timed currency's balance, and the time to its next grant.
class TimedCurrencyLabelUI : public Component {
    ENGINE_TYPE(TimedCurrencyLabelUI, Component)

public:
    void SetCurrency(Ref<Currency> currency);
    void SetVisible(bool visible);

private:
    void OnCreate() override { HideTimer(); }
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BindCurrency(Ref<Currency> currency, bool listen);
    void Refresh();
    void OnCurrencyUpdated();
    void RefreshAmount();
    void RefreshTimer();
    void HideTimer();
    void TryBindController();
    void ReleaseController();

    Ref<Text> m_AmountText;
    Ref<Text> m_TimerText;
    OptionalRef<Currency> m_Currency;
    bool m_IncludeCurrencySprite = true;

    OptionalRef<WelcomeBackRewardController> _controller;
    bool _visible = false;
    bool _amountDirty = true;
    int64_t _lastTimerSeconds = -1;
    /// The search for a controller looks through the scene, so it runs at most once a second. Kept in double like
    /// the real clock it is compared with, which a float would round off after some days of running.
    double _nextControllerSearchTime = 0;
};

} // namespace Pelanor
