#include "game/progression/blessings/ZodeBuffAttention.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/upgrades/BoosterData.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(ZodeBuffAttentionAnimation, m_Rect, m_RectCanvasGroup, m_Text, m_InitialZRotation, m_ScaleUpDuration,
         m_HideDuration, m_FirstShakeDelay, m_ShakeDuration, m_ShakeInterval, m_ShakeCount, m_RectInitialPos,
         m_RectHidePos);
REGISTER(ZodeBuffAttentionGrabber, m_AttentionAtLevelUpFromXPLevel, m_DelayToShowAfterSubsequentDeath,
         m_ZodeBuffAttentionAnimation);

void ZodeBuffAttentionAnimation::Play(std::string message)
{
    if (std::exchange(_isShowed, true))
        return;
    m_Text->SetText(std::move(message));
    m_RectCanvasGroup->SetAlpha(1);
    m_Rect->SetAnchoredPosition(m_RectInitialPos);
    m_Rect->SetLocalScale(Vec3(0));
    m_Rect->SetObjectActive(true);
    _sequence.Kill();
    _sequence = Sequence::Create(this)
                    .Insert(0, Tween::Scale(m_Rect, 1, m_ScaleUpDuration).SetEase(Ease::OutBack))
                    .Insert(0.05f, Tween::LocalRotate(m_Rect, Vec3(0), m_ScaleUpDuration)
                                       .From(Vec3(0, 0, m_InitialZRotation))
                                       .SetEase(Ease::OutBack))
                    .InsertCallback(m_FirstShakeDelay, this, &ZodeBuffAttentionAnimation::Shake);
}

void ZodeBuffAttentionAnimation::Shake()
{
    _sequence = Sequence::Create(this)
                    .Append(Tween::ShakeRotation(m_Rect, Vec3(0, 0, 7), m_ShakeDuration, 7, 5))
                    .AppendInterval(m_ShakeInterval)
                    .SetLoops(m_ShakeCount)
                    .OnComplete(this, &ZodeBuffAttentionAnimation::Hide);
}

void ZodeBuffAttentionAnimation::Hide()
{
    if (!std::exchange(_isShowed, false))
        return;
    _sequence.Kill();
    _sequence = Sequence::Create(this)
                    .Insert(0, Tween::AnchoredMove(m_Rect, m_RectHidePos, m_HideDuration).SetEase(Ease::InBack))
                    .Insert(0.1f, Tween::Fade(m_RectCanvasGroup, 0, m_HideDuration).SetEase(Ease::Linear))
                    .OnComplete(this, [this] { m_Rect->SetObjectActive(false); });
}

void ZodeBuffAttentionGrabber::Start()
{
    BlessingManager::Instance->OnBlessingItemDeActivated.Subscribe(
        this, [this](Ref<BlessingItem>) { PlayAttention(Localization::Get("blessings/expired")); });
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Subscribe(
        this, &ZodeBuffAttentionGrabber::OnAllLevelUpActionsCompleted);
    for (const Ref<ReviveHandler>& handler : FindComponents<ReviveHandler>(Inactive::Include))
        handler->OnPlayerRespawn.Subscribe(this, &ZodeBuffAttentionGrabber::OnPlayerRespawn);
}

void ZodeBuffAttentionGrabber::OnPlayerRespawn(bool isRevive)
{
    if (isRevive || !BlessingManager::Instance->IsUnlocked() ||
        BlessingManager::Instance->IsActive(StatBoostType::Damage))
        return;
    const float now = static_cast<float>(Time::UnscaledNow());
    if (now - _lastShowedOnDeathAtTime < m_DelayToShowAfterSubsequentDeath)
        return;
    _lastShowedOnDeathAtTime = now;
    GrabAttentionIfAnyBlessingAvailable(1);
}

void ZodeBuffAttentionGrabber::OnAllLevelUpActionsCompleted()
{
    if (BlessingManager::Instance->IsUnlocked() &&
        PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_AttentionAtLevelUpFromXPLevel)
        GrabAttentionIfAnyBlessingAvailable(3);
}

void ZodeBuffAttentionGrabber::GrabAttentionIfAnyBlessingAvailable(float delay)
{
    if (BlessingManager::Instance->IsAnyIdle())
        CallAfter(delay, [this] { PlayAttention(Localization::Get("blessings/available")); });
}

} // namespace Pelanor
