#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;

/// An icon and a balance, or any other amount, inside a screen.
class CurrencyLabelSimple : public Component {
    ENGINE_TYPE(CurrencyLabelSimple, Component)

public:
    /// Shows only with `m_ShowCustomAmount`.
    void SetAmount(int64_t amount);
    void SetCurrency(Ref<Currency> currency);
    virtual void UpdateVisual();

    OptionalRef<Currency> TargetCurrency;

private:
    Ref<Text> m_CurrencyText;
    Ref<Image> m_CurrencyIcon;

public:
    bool m_ShowCustomAmount = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    int64_t _customAmount = 0;
    Ref<Currency> _watched;
};

/// A balance that can be infinite, and whose button leads to the shop's packs of it.
class CurrencyLabelButton : public CurrencyLabelSimple {
    ENGINE_TYPE(CurrencyLabelButton, CurrencyLabelSimple)

public:
    void UpdateVisual() override;

    Event<> OnClick;

private:
    void OnCreate() override;
    void OnPlusClicked();

    Ref<SceneObject> m_AmountTxt;
    Ref<SceneObject> m_InfinityIcon;
    Ref<Button> m_PlusButton;
};

} // namespace Pelanor
