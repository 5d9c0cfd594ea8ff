#pragma once

#include "engine/tween/Tween.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/data/labels/CoinBurst.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

/// A balance on the HUD, which pulls collected coins into itself and counts up.
class CurrencyLabelUI : public CoinBurst {
    ENGINE_TYPE(CurrencyLabelUI, CoinBurst)

public:
    /// Grants the amount at once. `fromPosition` is in the world, or else on the screen.
    void AddCurrency(int64_t amount, Vec3 fromPosition, bool isWorldPos = true);
    /// While `value` holds, coins fly to `secondaryPosition` instead.
    void SetSecondaryPosition(bool value, Ref<Transform> secondaryPosition = {});

    void SetCurrencyTextPrefix(std::string prefix);
    void SetCurrencyTextSuffix(std::string suffix);

    Ref<Currency> m_CurrencyWallet;
    Ref<Image> m_Icon;

private:
    Ref<Text> m_CurrencyText;

public:
    Ref<Transform> m_AnimateToPosition;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void Start() override { Show(); }
    void OnDisable() override;

    void Initialize();
    int64_t ShownTotal() const;
    void SetAmountText(int64_t amount);
    void Show();
    void CountUp();
    void FitContainer(bool animate);

    Ref<RectTransform> m_LabelContainer;
    float m_WidthOffset = 0;
    bool m_AddCollectionAmount = false;
    SoundName m_MeatDumpSfx;
    bool m_UpdateContainerSize = true;

    std::string CurrencyTextPrefix;
    std::string CurrencyTextSuffix;
    int64_t _currentAmount = 0;
    bool _initialized = false;
    Ref<Transform> _initialTarget;
    Tween _count;
    Tween _resize;
};

using CurrencyToLabelUI = PersistedDictionary<Ref<Currency>, Ref<CurrencyLabelUI>>;

} // namespace Pelanor
