#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/data/stats/UpgradableStatFwd.h"

namespace Engine {
class Button;
class Image;
class LayoutGroup;
class Sprite;
class Text;
} // namespace Engine

namespace Dravenhold {
class ShineOnInteractable;
} // namespace Dravenhold

namespace Pelanor {

class Currency;
struct UpgradeStatTierData;

/// A further price under the price button.
class SecondaryCurrencyUpgradeItem : public Component {
    ENGINE_TYPE(SecondaryCurrencyUpgradeItem, Component)

public:
    void Init(Ref<Sprite> sprite, std::string amount);
    void SetColor(bool hasEnough);

    Ref<Image> Icon;
    Ref<Text> AmountText;
    Color NormalColor;
    Color NotEnoughCurrencyColor{1, 0, 0, 1};
};

/// Shows the price of a stat's next tier. A press that cannot be paid for offers a top-up.
class StatUpgradeButton : public Component {
    ENGINE_TYPE(StatUpgradeButton, Component)

public:
    /// The label shows the price in `currency`; the tier's other prices go below it.
    void Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency);
    void UpdateVisual();
    void OnButtonClick();
    /// Forbidding counts only with `m_AllowOverrideInteraction`.
    void SetAllowButtonInteraction(bool allow, bool isMax);
    Ref<Engine::Button> Button() const { return m_Button; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const UpgradeStatTierData& NextTier() const;
    bool IsAllowed() const { return !m_AllowOverrideInteraction || _allowButtonInteraction; }
    void ShowMainPrice(int64_t price);
    void SetAnchoredY(float y);
    void ShowSecondaryPrices(const UpgradeStatTierData& next);
    void SetLook(bool pressable);
    void ShowShine(bool play);
    /// Redraws the label once the inline sprite has settled.
    void RefreshLabel();

    Ref<Engine::Button> m_Button;
    Ref<Text> m_PriceLabel;
    /// Chooses between the sprites and the colours.
    bool m_UseImage = false;
    Color m_ButtonDefaultColor;
    Color m_ButtonDefaultPressedColor;
    Color m_InsufficientButtonColor{1, 0, 0, 1};
    Color m_InsufficientCurrencyColor{1, 0, 0, 1};
    OptionalRef<Sprite> m_ButtonDefaultSprite;
    OptionalRef<Sprite> m_ButtonDefaultPressedSprite;
    OptionalRef<Sprite> m_InsufficientButtonSprite;
    OptionalRef<Dravenhold::ShineOnInteractable> m_UIShinyOnInteractable;

    std::vector<Ref<SecondaryCurrencyUpgradeItem>> m_SecondaryCurrencyUpgradeItems;
    Ref<LayoutGroup> m_SecondaryCurrencyParentLayout;
    float m_YOffsetForSecondaryCurrencyItems = 0;
    float m_YOffsetInitial = 0;
    LocalizedString m_LocalizedMax;
    bool m_AllowOverrideInteraction = false;
    bool _allowButtonInteraction = true;
    bool _overrideToMaxText = false;

    Ref<UpgradableStatSo> _stat;
    Ref<Currency> _currency;
    Color _initialPriceColor;
    bool _isInitialized = false;
    /// The next free item of the pool.
    int _secondaryCurrencyItemsIndex = 0;

public:
    /// An affordable, allowed press.
    Event<> OnUpgradeButtonClickEvent;
};

} // namespace Pelanor
