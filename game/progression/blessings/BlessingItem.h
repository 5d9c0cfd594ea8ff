#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/data/stats/UpgradableStatFwd.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/data/upgrades/BoosterData.h"
#include "game/ui/ads/AdButton.h"
#include "game/world/boosters/StatBooster.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

ENGINE_ENUM(BlessingVariantType, Variant1 = 0, Variant2 = 1, Variant3 = 2, IsAvailable = 3);

/// The card of one blessing. The cards of the blessing screen's template define which blessings there are.
/// Of the world's booster it takes only the booster data and `Activate`; the rest stays idle on a card.
class BlessingItem : public StatBooster, public ITimeFastForward {
    ENGINE_TYPE(BlessingItem, StatBooster)

public:
    struct VisualState {
        BlessingVariantType m_VariantType = BlessingVariantType::Variant1;
        Ref<SceneObject> StateVisual;
        FIELDS(m_VariantType, StateVisual)
    };

    Ref<UpgradableStatSo> BlessingStatSo() const { return m_BlessingStatSo; }
    void Initialize();
    void RefreshStateFromSavedData();
    void ApplyBoosIfEligible() { RefreshStateFromSavedData(); }
    void UpdateTimerWhenConsumed();
    void RefreshBoosterValues() { UpdateTimerWhenConsumed(); }
    void SetConsumeCallback(Action callback) { _onConsumed = std::move(callback); }
    /// `None` makes the start free.
    void SetAdCategory(AdManager::AdCategory category) { m_AdButton->ChangeCategory(category); }
    BlessingVariantType GetBlessingVariantType() const { return m_BlessingVariantType; }

private:
    void OnEnable() override;
    void OnDisable() override;

public:
    void Activate() override;

    std::string KeyToFastForward() const override { return Data.TempMulStartKey(); }
    void UpdateLastClaimTick(int64_t startTicks) override;

private:
    void OnButtonClick();
    void ConsumeBuff();
    void ConsumeAndApplyBoost();
    void ActivateBlessingAndDisable();
    void MakeBlessingAvailable();

    /// Receives the multiplier.
    Ref<UpgradableStatSo> m_BlessingStatSo;
    Ref<Image> m_Icon;
    Ref<Text> m_BuffTitle, m_BuffPercentage, m_BuffDuration, m_TimerDuration;
    LocalizedString m_DurationText;
    Ref<AdButton> m_AdButton;
    BlessingVariantType m_BlessingVariantType = BlessingVariantType::Variant1;
    std::vector<VisualState> m_VisualStates;

    bool _isConsumed = false;

public:
    bool IsConsumable = false;

private:
    bool _isInitialized = false;
    Action _onConsumed;

public:
    Event<> OnBlessingStateUpdated;
};

} // namespace Pelanor
