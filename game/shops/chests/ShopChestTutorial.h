/*
 * Declares the component that runs the shop's chest guidance, pairing a card, chest data and a
 * show limit for each of two tiers. Outside code drives it through the public handlers, while
 * private fields hold the state shared between them: the shop button, the hand, the two start
 * flags and a working delay.
 */
#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Engine {
class ScrollView;
}

namespace Pelanor {

class BottomBarStateController;
class HandUIIndicator;
class PlayerBaseOperations;
namespace Tutorials {
class ScriptableInteger;
}
using Tutorials::ScriptableInteger;
class ShopChestData;
class SmallShopChestUI;

namespace UI::Shops {

class ShopUI;

/// Leads the player to the shop's chests: when the shop opens, and when one of the first keys is earned.
class ShopChestTutorial : public Component {
    ENGINE_TYPE(ShopChestTutorial, Component)

public:
    /// Before the first frame; without a button the guidance never runs.
    void Initialize(Ref<BottomBarStateController> shopButton);
    void ShowChestOpenTutorial(Ref<ShopChestData> chest, bool enableClickRestriction, float showDelay,
                               bool isCalledFromObjective);

    // Both tier handlers take the value before a change and then the value after it; swapped
    // arguments would still compile, because both are int64_t.
    void ShowShopTier1ChestFocusTutorial(int64_t previous, int64_t current);
    void ShowShopTier2ChestFocusTutorial(int64_t previous, int64_t current);
    void OnPlayerBaseTriggerEnter();
    void ReassignBinds();
    void OnOpenShopUIAndFocusChest();
    void DisableShopUIHandIndicator();
    void HideSpotLight();
    void UnlockAndFocus();
    void OnChestFocusComplete();
    void OnClickedKeyButton();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void ShowHandAndAllowInteraction();
    void ShowShopTutorial_Internal();
    void ShowSpotlight(Ref<Transform> target, bool followHand, Action onShown);
    Routine FocusRoutine();
    void EndGuidance();
    Ref<SmallShopChestUI> CurrentCard() const;

    Ref<ShopUI> m_ShopUI;
    // Members held as OptionalRef may be left unset, so test them before use.
    OptionalRef<ScrollView> m_ScrollRect;
    Ref<SmallShopChestUI> m_Tier1Chest, m_Tier2Chest;
    Ref<ShopChestData> m_Tier1ShopChestData, m_Tier2ShopChestData;
    int m_Tier1MaxTutorialShowCount = 2, m_Tier2MaxTutorialShowCount = 2;
    OptionalRef<SaveSystemBoolKey> m_ShopUnlockKey;
    OptionalRef<ScriptableInteger> m_RequiredXp;
    float m_ScrollAnimationSpeed = 2;
    OptionalRef<SceneObject> m_UIBlockerObj;
    float m_ChestTutorialDelay = 2;
    int m_ChestTier = 1;

    Ref<BottomBarStateController> m_ShopButton;
    Ref<HandUIIndicator> _hand;
    /// The base listened to while the shop's unlock is awaited.
    Ref<PlayerBaseOperations> _playerBaseOperations;
    bool _showDimScreen = true;
    bool _startedTutorialByObjective = false;
    bool _startedTutorialByUnlock = false;
    // Starts at 2 like m_ChestTutorialDelay but is a separate value, so changing that default does
    // not carry over to this one.
    float _tempTutorialDelay = 2;

public:
    // One slot for the whole program, null until something assigns it, so readers have to allow
    // for null.
    static inline Ref<ShopChestTutorial> Instance;
};

} // namespace UI::Shops

using UI::Shops::ShopChestTutorial;

} // namespace Pelanor
