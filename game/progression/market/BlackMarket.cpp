/*
 * Keeps the market hidden until its focus key is set, then lets it pop in once. A market already
 * unlocked at Initialize gets the key set on the spot and appears without the animation.
 */
#include "game/progression/market/BlackMarket.h"

#include "engine/content/Register.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/world/structures/StructureUnlocker.h"

namespace Pelanor {

REGISTER(BlackMarket, m_Unlocker, m_FocusCompleteKey, CameraFocusPoint);

void BlackMarket::Initialize()
{
    CameraFocusPoint->GetSceneObject()->SetActive(false);
    if (!IsFocusComplete()) {
        if (m_Unlocker->IsUnlocked)
            CompleteFocus();
        else
            m_FocusCompleteKey->OnValueChanged.Subscribe(this, &BlackMarket::PopIn);
    }
    // Reads the key again, since CompleteFocus may just have set it.
    SetObjectActive(IsFocusComplete());
}

void BlackMarket::PopIn()
{
    // The key may change without becoming true; the subscription then stays for the next change.
    if (!IsFocusComplete())
        return;
    m_FocusCompleteKey->OnValueChanged.UnsubscribeAll(this);
    // Shrunk before it is switched on, so it does not flash at full size.
    GetTransform()->SetLocalScale(0.0f);
    SetObjectActive(true);
    Tween::Scale(GetTransform(), 1, 0.5f).SetEase(Ease::OutBack);
}

void BlackMarket::OnDestroy()
{
    PlayerInteractionStructure::OnDestroy();
    if (m_FocusCompleteKey)
        m_FocusCompleteKey->OnValueChanged.UnsubscribeAll(this);
}

bool BlackMarket::IsFocusComplete() const { return m_FocusCompleteKey->GetValue(); }

void BlackMarket::CompleteFocus() { m_FocusCompleteKey->SetValue(true); }

void BlackMarket::UnlockMarket() { m_Unlocker->Unlock(); }

bool BlackMarket::IsMarketUnlocked() const { return m_Unlocker->IsUnlocked; }

} // namespace Pelanor
