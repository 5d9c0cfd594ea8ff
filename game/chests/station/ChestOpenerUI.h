/*
 * Declares the station's screen, its slot buttons and the popup for chests whose timer still runs.
 * The screen gives each button a slot, and a button passes its slot on to the popup when a running
 * chest is tapped. All three refer to slot data that they do not own, so that data has to stay in
 * place while they use it.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "framework/ui/UIPanel.h"
#include "game/chests/station/VisualState.h"

#include <span>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;
class BottomBarButtons;
class NPCZoomInController;
class TreasureChestData;

/// The button of one slot on the station's screen.
class TreasureChestUISlot : public Component {
    ENGINE_TYPE(TreasureChestUISlot, Component)

public:
    void Initialize(TreasureChestSlotData& slot);
    void SlotPressed();
    void UnlockSlot();
    void RefreshUI();
    // Reached through the slot's OnTickUpdate, which is bound only when there is a slot, so the
    // pointer needs no test.
    void TickUpdateSlot() { _treasureChestSlotData->SetRemainingTime(m_TimerText); }
    /// Puts a chest's timer going in an empty slot.
    void AddChestToSlot(Ref<TreasureChestData> chest);

    /// The chest tutorial listens to its click.
    Ref<Engine::Button> Button() const { return m_Button; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void BindEvents();
    void UnbindEvents();
    void UpdateButtonInteraction();
    void UpdateUnlockableCurrency();
    void UpdateChestImage();

    Ref<Image> m_ChestPreviewImage;
    // Written with its namespace because the accessor Button() hides the type's name inside this
    // class.
    Ref<Engine::Button> m_Button;
    /// Carries the slot's click.
    Ref<AdButton> m_AdButton;
    Ref<SceneObject> m_CurrencyObject;
    Ref<Text> m_CurrencyText;
    Ref<Text> m_TimerText;
    // Pairs a slot state with the object to show for it; RefreshUI turns on the first match.
    std::vector<Chests::VisualState> m_VisualStates;

    // Not owned, and null until Initialize.
    TreasureChestSlotData* _treasureChestSlotData = nullptr;
    // True while the handlers sit on the current slot, which is then not null.
    bool _isBound = false;
};

/// The station's screen.
class ChestOpenerUI : public UIPanel {
    ENGINE_TYPE(ChestOpenerUI, UIPanel)

public:
    static inline Ref<ChestOpenerUI> Instance;

    // May be called more than once with the same slots, as buttons ignore a slot they already
    // have.
    void OnDataInitialized(std::vector<TreasureChestSlotData>& slots);
    const std::vector<Ref<TreasureChestUISlot>>& TreasureChestSlots() const { return m_TreasureChestSlots; }

    // Raised after the screen has been shown, not when opening starts.
    Event<> OnOpenUI;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void AfterShow() override { OnOpenUI.Raise(); }
    void BeforeHide() override;
    void InitializeSlotsFromChestManager();
    void InitializeBottomBar();
    void OnCloseButtonClicked();

    Ref<Button> m_CloseButton;
    std::vector<Ref<TreasureChestUISlot>> m_TreasureChestSlots;

    Ref<NPCZoomInController> _ncpZoomInController;
    // Views the vector given to OnDataInitialized and is empty before that.
    std::span<TreasureChestSlotData> _slotDataReferences;
    Ref<BottomBarButtons> _bottomBarButtons;
};

/// Offers to open a chest whose timer still runs, for a price or an ad.
class TreasureChestSlotPopupUI : public UIPanel {
    ENGINE_TYPE(TreasureChestSlotPopupUI, UIPanel)

public:
    void InitializeAndShow(TreasureChestSlotData& slot);
    // Stops later calls of InitializeAndShow; a popup that is already open stays open.
    void SetDeactivate(bool disabled) { _disablePopup = disabled; }

private:
    void OnCreate() override;
    void AfterShow() override { OnOpenedPopup.Raise(); }
    // Runs as hiding begins, so the buttons are dead during the animation.
    void BeforeHide() override { UnBindEvents(); }
    void BindEvents();
    void UnBindEvents();
    void UpdateTimer();
    void OnClickBuyButton();
    void OnClickAdButton();
    void ChestOpen(std::string_view openMethod);
    void OnCloseButtonClicked() { PlayHide(); }

    Ref<Image> m_ChestIconImage;
    Ref<Button> m_BuyButton;
    Ref<Text> m_BuyText;
    Ref<AdButton> m_WatchAd;
    Ref<Button> m_CloseButton;
    Ref<Text> m_TimerText;
    SoundName m_CardShowSfx;

    // Not owned. Null until the first show, and kept after a hide for a late ad callback.
    TreasureChestSlotData* _slotData = nullptr;
    bool _disablePopup = false;

public:
    Event<> OnOpenedPopup;
    static inline Ref<TreasureChestSlotPopupUI> Instance;
};

} // namespace Pelanor
