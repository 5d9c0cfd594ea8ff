/*
 * Reminds the player of the blessings with a short animated label. The grabber listens for ended
 * blessings, respawns and finished level-up actions, picks a message and passes it to the
 * animation's Play. The animation then runs three prepared sequences in turn: the first pops the
 * label up and starts the shake, and the end of the shake calls Hide, which slides the label out.
 * LateUpdate interrupts whichever is running while another sidebar button's hand shows. Start must
 * have built the sequences before Play is called.
 */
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
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(ZodeBuffAttentionAnimation, m_Rect, m_RectCanvasGroup, m_Text, m_InitialZRotation, m_ScaleUpDuration,
         m_FirstShakeDelay, m_ShakeDuration, m_ShakeInterval, m_ShakeCount, m_HideDuration, m_RectInitialPos,
         m_RectHidePos);
REGISTER(ZodeBuffAttentionGrabber, m_AttentionAtLevelUpFromXPLevel, m_DelayToShowAfterSubsequentDeath,
         m_ZodeBuffAttentionAnimation);

void ZodeBuffAttentionAnimation::Start()
{
    // With the default values the label is full size at 0.45 s, upright at 0.5 s and starts
    // shaking at 1 s. Two rounds of a 1 s shake and a 1 s rest follow, so Hide runs about 5 s
    // after Play.
    _showSequence = Sequence::Create(this)
                        .Insert(0, Tween::Scale(m_Rect, 1, m_ScaleUpDuration).SetEase(Ease::OutBack))
                        .InsertCallback(m_FirstShakeDelay, this, &ZodeBuffAttentionAnimation::StartShake)
                        .Insert(0.05f, Tween::LocalRotate(m_Rect, Vec3(0), m_ScaleUpDuration).SetEase(Ease::OutBack))
                        .Keep()
                        .Paused();
    // One axis only: the small random stray never turns a swing back, so the swings alternate evenly.
    _shakeSequence = Sequence::Create(this)
                         .Append(Tween::ShakeRotation(m_Rect, Vec3(0, 0, 7), m_ShakeDuration, 7, 5, true))
                         .AppendInterval(m_ShakeInterval)
                         .SetLoops(m_ShakeCount)
                         .OnComplete(this, &ZodeBuffAttentionAnimation::Hide)
                         .Keep()
                         .Paused();
    // The fade starts 0.1 s after the slide and lasts as long, so the label is switched off only
    // when the fade ends, at 1.1 s by default.
    _hideSequence = Sequence::Create(this)
                        .Insert(0, Tween::AnchoredMove(m_Rect, m_RectHidePos, m_HideDuration).SetEase(Ease::InBack))
                        .Insert(0.1f, Tween::Fade(m_RectCanvasGroup, 0, m_HideDuration).SetEase(Ease::Linear))
                        .OnComplete(this, [this] { m_Rect->SetObjectActive(false); })
                        .Keep()
                        .Paused();
    m_Rect->SetObjectActive(false);
}

void ZodeBuffAttentionAnimation::PausePlaying()
{
    // The braced list copies the sequences, so this relies on a copied Sequence controlling the
    // same playback as the member.
    for (const Sequence& sequence : {_showSequence, _shakeSequence, _hideSequence})
        if (sequence.IsPlaying())
            sequence.Pause();
}

void ZodeBuffAttentionAnimation::Play(std::string message)
{
    // The flag is cleared when Hide begins, not when the slide ends, so a new message can
    // interrupt a label on its way out.
    if (std::exchange(_isShowed, true))
        return;
    m_Text->SetText(std::move(message));
    // An interrupted slide leaves the label faded and displaced. It is stopped first, so that it
    // cannot overwrite the values set below, and these put the label back at its starting pose.
    PausePlaying();
    m_RectCanvasGroup->SetAlpha(1);
    m_Rect->SetLocalScale(Vec3(0));
    m_Rect->SetAnchoredPosition(m_RectInitialPos);
    m_Rect->SetLocalEuler(Vec3(0, 0, m_InitialZRotation));
    m_Rect->SetObjectActive(true);
    _showSequence.Restart();
}

void ZodeBuffAttentionAnimation::LateUpdate()
{
    // Each spot beside the sidebar's buttons lies in one of their hands' paths, so while another button's hand shows
    // the label waits, hidden and stopped where it was, and picks up from there once the hand has gone.
    const bool out = _isShowed || _waiting || _hideSequence.IsPlaying();
    // The waiting flag has to count as out: a label held during its slide has _isShowed false and
    // a paused hide sequence, so without the flag it would resume on the next frame, with the hand
    // still there.
    const bool wait = out && SidebarHandShows();
    if (wait) {
        // This runs on each waiting frame, so a sequence started during the wait, such as the
        // slide from a call to Hide, is stopped too and replaces the held one. When nothing is
        // playing, the held one is kept.
        for (const Sequence& sequence : {_showSequence, _shakeSequence, _hideSequence})
            if (sequence.IsPlaying()) {
                sequence.Pause();
                _held = sequence;
            }
        if (m_Rect->GetSceneObject()->IsActiveSelf())
            m_Rect->SetObjectActive(false);
        _waiting = true;
    } else if (std::exchange(_waiting, false)) {
        m_Rect->SetObjectActive(true);
        if (_held)
            _held.Play();
        _held = {};
    }
}

bool ZodeBuffAttentionAnimation::SidebarHandShows() const
{
    const OptionalRef<HandUIIndicator> hand = HandUIIndicator::Shown();
    if (!hand)
        return false;
    // The label's own button's hand points where the label does; it is placed clear of it.
    const Ref<Transform> button = m_Rect->GetTransform()->Parent();
    // Assumes that the label is a direct child of its button and the button a direct child of the
    // sidebar. A hand under a neighbouring button counts; one under this button or outside the
    // sidebar does not.
    const Ref<Transform> sidebar = button ? button->Parent() : nullptr;
    return sidebar && hand->GetTransform()->IsChildOf(sidebar) && !hand->GetTransform()->IsChildOf(button);
}

void ZodeBuffAttentionAnimation::StartShake()
{
    if (_shakeSequence.IsPlaying())
        _shakeSequence.Pause();
    // An earlier shake may have been stopped in mid-swing, so the new one starts from upright.
    m_Rect->SetLocalEuler(Vec3(0));
    _shakeSequence.Restart();
}

void ZodeBuffAttentionAnimation::Hide()
{
    // Makes a second call harmless: without a shown label, the slide is not restarted.
    if (!std::exchange(_isShowed, false))
        return;
    PausePlaying();
    m_Rect->SetLocalEuler(Vec3(0));
    _hideSequence.Restart();
}

void ZodeBuffAttentionGrabber::Start()
{
    BlessingManager::Instance->OnBlessingItemDeActivated.Subscribe(this, &ZodeBuffAttentionGrabber::OnBlessingEnded);
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Subscribe(
        this, &ZodeBuffAttentionGrabber::OnAllLevelUpActionsCompleted);
    // Handlers are looked up once, inactive ones included; one created after this is not heard.
    for (const Ref<ReviveHandler>& handler : FindComponents<ReviveHandler>(Inactive::Include))
        handler->OnPlayerRespawn.Subscribe(this, &ZodeBuffAttentionGrabber::OnPlayerRespawn);
}

void ZodeBuffAttentionGrabber::OnDestroy()
{
    // On teardown the singletons may already be gone, so each is checked first.
    if (BlessingManager::Instance)
        BlessingManager::Instance->OnBlessingItemDeActivated.Unsubscribe(this,
                                                                         &ZodeBuffAttentionGrabber::OnBlessingEnded);
    if (LevelUpActionsController::Instance)
        LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Unsubscribe(
            this, &ZodeBuffAttentionGrabber::OnAllLevelUpActionsCompleted);
    for (const Ref<ReviveHandler>& handler : FindComponents<ReviveHandler>(Inactive::Include))
        handler->OnPlayerRespawn.Unsubscribe(this, &ZodeBuffAttentionGrabber::OnPlayerRespawn);
}

void ZodeBuffAttentionGrabber::OnBlessingEnded(Ref<BlessingItem>)
{
    PlayAttention(Localization::Get("blessings/expired"));
}

void ZodeBuffAttentionGrabber::OnPlayerRespawn(bool isRevive)
{
    // Only a respawn without a revive counts, and only while a damage blessing is there to offer.
    if (isRevive || !BlessingManager::Instance->IsUnlocked() || !CheckIfDamageBlessingAvailable())
        return;
    const float now = static_cast<float>(Time::UnscaledNow());
    // The gap is measured from the last reminder, not the last death. With a delay of 60, a
    // reminder at 100 s rules out a respawn at 130 s but allows one at 165 s. The very low initial
    // time lets the first one through.
    if (now - _lastShowedOnDeathAtTime < m_DelayToShowAfterSubsequentDeath)
        return;
    _lastShowedOnDeathAtTime = now;
    CallAfter(1, [this] { PlayAttention(Localization::Get("blessings/available")); });
}

bool ZodeBuffAttentionGrabber::CheckIfDamageBlessingAvailable() const
{
    // An empty list, as before a screen registers, gives false.
    return std::ranges::any_of(BlessingManager::Instance->BlessingItems(), [](const Ref<BlessingItem>& item) {
        return item->Data.BoostType() == StatBoostType::Damage &&
               !BlessingManager::Instance->IsActive(StatBoostType::Damage);
    });
}

void ZodeBuffAttentionGrabber::OnAllLevelUpActionsCompleted()
{
    if (BlessingManager::Instance->IsUnlocked() &&
        PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_AttentionAtLevelUpFromXPLevel)
        GrabAttentionIfAnyBlessingAvailable(3);
}

void ZodeBuffAttentionGrabber::GrabAttentionIfAnyBlessingAvailable(float delay)
{
    // The first idle blessing is enough, and returning there keeps several idle ones from
    // scheduling several labels. Idleness is tested now, not when the delay ends.
    for (const Ref<BlessingItem>& item : BlessingManager::Instance->BlessingItems())
        if (!BlessingManager::Instance->IsActive(item->Data.BoostType())) {
            CallAfter(delay, [this] { PlayAttention(Localization::Get("blessings/available")); });
            return;
        }
}

} // namespace Pelanor
