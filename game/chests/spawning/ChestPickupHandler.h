#pragma once

#include "engine/tween/Tween.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/Prelude.h"

namespace Pelanor {

class ChestSpawner;
class ChestTimer;
class PlayerChestCarrier;
class TreasureChestData;

/// Throws a spawner's chest onto the back of the crab that walks up to it.
class ChestPickupHandler : public Component {
    ENGINE_TYPE(ChestPickupHandler, Component)

public:
    void TryPickupChest();
    void HandleChestPickup();
    bool PreventChestPickupChest() const;
    void ShowNoSlotPopup();
    void HideNoSlotPopup();
    void InitPopupTweens();

    /// Before the pickup is tried.
    Event<> OnPlayerEnterTrigger;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEntered(Ref<SceneObject>, Ref<Collider> other);
    void OnLeft(Ref<SceneObject>, Ref<Collider> other);
    void OnChestSpawned();
    void CompletePickup(Ref<TreasureChestData> chest);

    /// Shared, since the back has room for one chest only.
    static inline Tween _jump;

    OptionalRef<ChestSpawner> m_ChestSpawner;
    OptionalRef<ChestTimer> m_ChestTimer;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    OptionalRef<Transform> m_ChestSlotMessage;
    float m_PopupShowDuration = 0.5f;
    Ease m_PopupShowEase = Ease::OutBack;
    Ease m_PopupHideEase = Ease::InSine;
    float m_JumpDuration = 1;
    float m_JumpPower = 2;
    Ease m_JumpEase = Ease::OutQuad;

    Ref<PlayerChestCarrier> _playerChestCarrier;
    bool _isPlayerInTrigger = false;
    Tween _popupShowTween, _popupHideTween;
};

} // namespace Pelanor
