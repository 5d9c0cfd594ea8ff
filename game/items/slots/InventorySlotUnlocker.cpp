/*
 * Runs the padlock of one slot, from its locked look to the show that opens it. The equipment
 * holds the lock state; this component reads it for RefreshVisual and writes it in SetAsUnlocked.
 * While enabled it listens to the save key of a manually unlocked slot, so that a change of the
 * key redraws the slot view. UnlockSlot returns the animation, and the state changes only in its
 * last callback.
 */
#include "game/items/slots/InventorySlotUnlocker.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/slots/EquipSlotView.h"

namespace Pelanor {

REGISTER(InventorySlotUnlocker, m_SlotIndex, m_SlotView, m_LockStateIcon, m_LockSprite, m_UnlockSprite,
         m_ParticleSystem, m_ShakeSound, m_UnlockSound);

void InventorySlotUnlocker::OnEnable()
{
    // Only a slot marked for manual unlocking is watched. For the others the key stays null and
    // OnDisable has nothing to undo.
    if (const EquipSlotConfig& slot = PlayerEquipment().EquipSlots.at(m_SlotIndex); slot.m_UnlockManually) {
        _unlockKey = slot.m_UnlockKey;
        _unlockKey->OnValueChanged.Subscribe(this, &InventorySlotUnlocker::RefreshVisual);
    }
    // The key may have changed while nothing listened, so the slot is drawn at once as well.
    RefreshVisual();
}

void InventorySlotUnlocker::OnDisable()
{
    if (const Ref<SaveSystemBoolKey> key = std::exchange(_unlockKey, nullptr))
        key->OnValueChanged.UnsubscribeAll(this);
}

bool InventorySlotUnlocker::IsSlotUnlocked() const { return PlayerEquipment().IsSlotUnlocked(m_SlotIndex); }

void InventorySlotUnlocker::RefreshVisual() { m_SlotView->SetVisualAsUnlocked(IsSlotUnlocked()); }

void InventorySlotUnlocker::SetAsUnlocked() { PlayerEquipment().SetUnlockState(m_SlotIndex, true); }

void InventorySlotUnlocker::ResetLockIcon()
{
    if (!m_LockStateIcon)
        return;
    const Ref<Transform> padlock = m_LockStateIcon->GetTransform();
    // UnlockSlot turns the padlock and shrinks it to nothing, so a show cut short can leave it
    // tilted or invisible. Its tweens are stopped first, or they would overwrite the values set
    // below.
    Tween::KillOf(padlock);
    padlock->SetLocalScale(1);
    padlock->SetLocalRotation(Math::Identity);
    m_LockStateIcon->SetSprite(m_LockSprite);
    m_LockStateIcon->SetObjectActive(true);
}

Sequence InventorySlotUnlocker::UnlockSlot()
{
    m_ParticleSystem->Play();
    m_LockStateIcon->SetSprite(m_LockSprite);
    m_LockStateIcon->SetObjectActive(true);
    const Ref<Transform> padlock = m_LockStateIcon->GetTransform();
    // Each step of the shake is measured from this fixed position. Measured from the current one,
    // the random offsets would add up and the slot would drift.
    const Vec3 rest = GetTransform()->LocalPosition();
    const auto shake = [this, rest](float progress) {
        // The shake swells towards the end: halfway, 0.5 to the power 2.5 is about 0.18, a reach
        // of about 1.8 units each way, and at the end it is 10.
        const float reach = std::pow(progress, 2.5f) * 10;
        GetTransform()->SetLocalPosition(rest + Vec3(Random::Range(-reach, reach), Random::Range(-reach, reach), 0));
    };
    return Sequence::Create(this)
        .AppendCallback(this, [this] { AudioManager::Play(m_ShakeSound); })
        .Append(Tween::Value(this, 0, 1, 0.5f, shake).SetEase(Ease::Linear))
        .AppendCallback(this, [this, rest] { GetTransform()->SetLocalPosition(rest); })
        .Append(Tween::PunchRotation(padlock, {0, 0, 45}, 0.15f, 1, 0.8f).SetEase(Ease::OutBack))
        .AppendCallback(this, &InventorySlotUnlocker::OpenPadlock)
        .Append(Tween::PunchScale(padlock, 1.2f, 0.15f, 8, 1).SetEase(Ease::OutElastic))
        .AppendInterval(0.25f)
        .Append(Tween::Scale(padlock, 0, 0.15f).SetEase(Ease::OutBack))
        .AppendCallback(this, &InventorySlotUnlocker::FinishUnlock);
}

void InventorySlotUnlocker::OpenPadlock()
{
    m_LockStateIcon->SetSprite(m_UnlockSprite);
    AudioManager::Play(m_UnlockSound);
}

void InventorySlotUnlocker::FinishUnlock()
{
    // The state has to be set before the view is told, because the view of a manual slot ignores
    // the argument and asks IsSlotUnlocked.
    SetAsUnlocked();
    m_ParticleSystem->Stop();
    m_LockStateIcon->SetObjectActive(false);
    m_SlotView->SetVisualAsUnlocked(true);
}

} // namespace Pelanor
