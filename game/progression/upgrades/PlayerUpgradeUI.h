/*
 * Declares the screen that shows the player's stat upgrades and the currencies they cost. Other
 * code reaches it through Instance, which is set in OnCreate, and follows it through three events;
 * the rows are looked up among the children on demand and not stored.
 */
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/shops/purchases/PurchaseManager.h"

namespace Engine {
class LayoutGroup;
}

namespace Pelanor {

class CurrencyLabelSimple;
class PlayerUpgradeData;
class PlayerUpgradeUIFx;
class UpgradeStatItemPlayer;

/// The screen on which banked currency buys a stronger crab.
class PlayerUpgradeUI : public UIPanel, public IIapPurchaseOfferer {
    ENGINE_TYPE(PlayerUpgradeUI, UIPanel)

public:
    static inline Ref<PlayerUpgradeUI> Instance;

    std::vector<Ref<UpgradeStatItemPlayer>> GetUpgradeStatItemPlayerList() const;
    Ref<Button> GetFirstItemButton() const;
    /// Whether a tap beside the popup closes it.
    void SetModalVisibilityOnClick(bool closes);
    bool IsUnlocked() const;
    std::string GetIAPOffererName() const override { return "Player Upgrade"; }
    // Also resizes the popup to fit the labels shown and restarts the layout rebuild.
    void UpdateCurrencyLabels();
    Ref<Button> CloseButton() const { return m_CloseButton; }

private:
    void OnCreate() override;
    void Start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void OnDestroy() override;
    void OnStatUpgraded();
    void CaptureLayoutBase();
    Routine RebuildCurrencyLabelLayout();

    Ref<PlayerUpgradeData> m_PlayerData;
    std::vector<Ref<CurrencyLabelSimple>> m_CurrencyLabels;
    // Enabled only for a few frames after the labels change.
    Ref<LayoutGroup> m_CurrencyLabelLayoutGroup;
    static constexpr int CurrencyLabelsPerRow = 4;
    // True shows the currencies of the next tiers only; false adds those of the tiers already
    // bought.
    bool m_OnlyShowRequiredCurrencies = true;
    Ref<RectTransform> m_PopupRect;
    Ref<RectTransform> m_ScrollViewRect;
    /// Makes room for a second row of labels.
    float m_CurrencyOverflowExtraHeight = 80;
    float _basePopupHeight = 0;
    float _baseScrollViewY = 0;
    // Guards the two base values above, which must come from the untouched layout.
    bool _layoutBaseCaptured = false;
    Ref<Button> m_CloseButton;
    OptionalRef<Button> _canvasModalButton;
    // Set by an upgrade while visible, cleared on hiding.
    bool _statUpgraded = false;
    Ref<SaveSystemBoolKey> m_UnlockedBoolKey;
    Ref<PlayerUpgradeUIFx> m_PlayerUpgradeUIFx;
    // Kept so that a new label update can stop the rebuild before it.
    RoutineHandle _labelLayoutRebuild;

public:
    Event<> OnUIOpened;
    Event<> OnUIOpenedAfterShow;
    Event<> OnUIClosed;
};

} // namespace Pelanor
