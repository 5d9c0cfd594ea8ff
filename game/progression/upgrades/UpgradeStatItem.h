#pragma once

#include "engine/audio/SoundName.h"
#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/data/stats/UpgradableStatFwd.h"
#include "game/ui/ads/AdButton.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class LayoutGroup;
class ShineEffect;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class StatUpgradeButton;
class UIGradientAnimation;
struct UpgradeStatTierData;

/// One stat's row on an upgrade screen. Each screen has a kind of its own, which knows whom to ask for the upgrade.
class UpgradeStatItem : public Component {
    ENGINE_TYPE(UpgradeStatItem, Component)

public:
    virtual void Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency);

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    virtual void OnUpgradeButtonClick() = 0;
    virtual void UpdateVisual();
    virtual void ProcessStatLocked();
    virtual std::string LevelText() const;

    /// The sound, the refresh and the event; each kind plays its flash itself.
    void UpgradeButtonClickSucceeded();

    // The button that pays with an ad

    void ShowRVButtonOnInsufficientCurrency();
    void EnableRVButton();
    void HideRVButton();

    Ref<UpgradableStatSo> Stat() const { return _stat; }
    /// By `_isMax` with `m_AllowOverrideMaxTierBool`, else at the stat's last tier.
    bool IsMaxed() const;
    Ref<Button> GetButton() const;

protected:
    void OnDestroy() override;
    const UpgradeStatTierData& NextTier() const;
    bool IsStatLocked() const;
    void SetLockedLook(bool locked);
    bool IsRVButtonShown() const;
    /// The flash of the kinds that have one: built once, paused and kept, to be replayed after each upgrade. Without a
    /// shine or a glow there is nothing to flash, and the sequence stays empty.
    void BuildUpgradeEffect(Sequence& effect, OptionalRef<ShineEffect> shine, OptionalRef<CanvasGroup> glow);
    static void PlayUpgradeEffect(Sequence& effect, OptionalRef<ShineEffect> shine, OptionalRef<CanvasGroup> glow);

    Ref<StatUpgradeButton> m_UpgradeButton;
    Ref<SceneObject> m_ButtonParent;
    Ref<Text> m_Label;
    Ref<Image> m_Icon;
    Ref<Text> m_UpdateInfo;
    Ref<Text> m_ValueLabel;
    Ref<Text> m_ValueFromText;
    Ref<Text> m_ValueAfterText;
    Ref<Image> m_UpgradeValueArrow;
    OptionalRef<AdButton> m_RVAdButton;
    /// Keeps a player who is tapping away from starting an ad by accident.
    float m_RVButtonClickDelay = 2;

    Ref<SceneObject> m_LockedByOverlay;
    OptionalRef<Image> m_LockedByStatIcon;
    OptionalRef<Text> m_LockedByStatName;
    OptionalRef<Text> m_LockedByStatLevel;
    LocalizedString LocalizedPlayerXp;
    LocalizedString LocalizeLvl;

    bool m_AllowsRecommendation = false;
    OptionalRef<SceneObject> m_RecommendedHolder;
    OptionalRef<UIGradientAnimation> m_RecommendedUIAnimation;

    Ref<LayoutGroup> m_HorizontalLayout;
    OptionalRef<SceneObject> m_Background;
    bool m_HideBackgroundOnLock = false;
    bool m_AllowOverrideMaxTierBool = false;
    /// Takes the place of the stat's own last tier with `m_AllowOverrideMaxTierBool`.
    bool _isMax = false;
    SoundName m_UpgradeSfx;

    Ref<UpgradableStatSo> _stat;
    OptionalRef<Currency> _currency;

public:
    Event<> OnUpgradeButtonSucceeded;

private:
    std::string FormatStatValue(float value) const;
    std::string FormatGainSinceFirstTier(float value) const;
    void ShowValues(std::string current, std::string next);
    void UpdateRecommendation();
    void ShowLock(Ref<Sprite> icon, const LocalizedString& name, int level);

    RoutineHandle _enableRVButton;
};

} // namespace Pelanor
