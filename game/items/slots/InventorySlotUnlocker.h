#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Engine {
class Image;
class ParticleImage;
class Sprite;
} // namespace Engine

namespace Pelanor {

namespace ItemInventorySystem {
class EquipSlotView;
}
using ItemInventorySystem::EquipSlotView;

/// The padlock of a slot that the story opens, and the show in which it springs open.
class InventorySlotUnlocker : public Component {
    ENGINE_TYPE(InventorySlotUnlocker, Component)

public:
    bool IsSlotUnlocked() const;
    void RefreshVisual();
    /// The slot is unlocked and saved as the sequence ends.
    Sequence UnlockSlot();
    void SetAsUnlocked();
    void ResetLockIcon();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OpenPadlock();
    void FinishUnlock();

    int m_SlotIndex = 0;
    Ref<EquipSlotView> m_SlotView;
    Ref<Image> m_LockStateIcon;
    Ref<Sprite> m_LockSprite, m_UnlockSprite;
    Ref<ParticleImage> m_ParticleSystem;
    SoundName m_ShakeSound, m_UnlockSound;

    Ref<SaveSystemBoolKey> _unlockKey;
};

} // namespace Pelanor
