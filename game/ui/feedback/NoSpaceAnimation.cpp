/*
 * Polls the hold every frame and warns when it is full and the current target is not yet on a list
 * of known enemies. The label pops out at the player's place on the canvas, flies to its resting
 * place and breathes there until the hold has room or its time is up. Three flags keep entrance,
 * stay and exit apart, and the list outlives the message so that the same enemies do not set it
 * off again. Initialize has to run before anything is shown.
 */
#include "game/ui/feedback/NoSpaceAnimation.h"

#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

void NoSpaceAnimation::Initialize()
{
    _noSpaceText = m_NoSpaceText->GetComponentInChildren<Text>(Inactive::Include);
    _noSpaceTextRectTransform = RectOf(m_NoSpaceText);
    _noSpaceTextCanvasGroup = m_NoSpaceText->GetOrAddComponent<CanvasGroup>();
    // The resting scale and position are read before any tween touches them; later they could be
    // values from the middle of a movement.
    _noSpaceTargetScale = _noSpaceTextRectTransform->LocalScale().x;
    _noSpaceTargetPosition = _noSpaceTextRectTransform->AnchoredPosition();
    _playerAttackController = LevelController::Instance->PlayerAttackController;
    _cargoStorage = LevelController::Instance->PlayerStorage;

    // Enemies that join while the message is up count as warned about. Removal is not tied to the
    // message, so an enemy that leaves and comes back can set it off anew.
    _playerAttackController->OnEnemyTargetAddedEvent.Subscribe(m_NoSpaceText, [this](Ref<EnemyEntity> enemy) {
        if (_isNoSpaceShowing)
            AddUnique(_enemyEntitiesWhenNoSpaceGotShown, enemy);
    });
    _playerAttackController->OnEnemyTargetRemovedEvent.Subscribe(
        m_NoSpaceText, [this](Ref<EnemyEntity> enemy) { RemoveFirst(_enemyEntitiesWhenNoSpaceGotShown, enemy); });

    const Ref<RectTransform> rect = _noSpaceTextRectTransform;
    // With a breathing duration of 2, a breath takes 2 seconds up and 1.7 down.
    _noSpaceSequence = Sequence::Create(m_NoSpaceText)
                           .Append(Tween::Scale(rect, m_ScaleUpAmount, m_BreathingDuration).SetEase(Ease::OutSine))
                           .Append(Tween::Scale(rect, 1, 0.85f * m_BreathingDuration).SetEase(Ease::InSine))
                           .SetLoops(Forever, LoopType::Restart)
                           .Keep()
                           .Paused();
    m_NoSpaceText->SetActive(false);
}

bool NoSpaceAnimation::IsCargoFull() const { return _cargoStorage && _cargoStorage->IsStorageFull(); }

void NoSpaceAnimation::ProcessUpdate()
{
    if (_isNoSpaceShowing) {
        // This may call the exit on every frame of the fade; the exit's own flag turns the repeats
        // away.
        if (!IsCargoFull())
            ShowNoSpaceOutAnimation();
        return;
    }
    if (!IsCargoFull())
        return;
    const Ref<EnemyEntity> target = _playerAttackController->CurrentTarget;
    if (!target || Contains(_enemyEntitiesWhenNoSpaceGotShown, target))
        return;
    OnNoTextAnimationShown.Raise();
    ShowNoSpaceInAnimation();
}

std::string NoSpaceAnimation::Message() const
{
    // With a threshold of 10, a storage of 9 adds the upgrade line and 10 does not.
    const bool isSmallHold = _cargoStorage->CurrentStorage() < m_ShowTillCargoStorage;
    return m_NoSpaceStr.Get() + (isSmallHold ? "\n" + m_CargoUpgradeStr.Get() : "");
}

void NoSpaceAnimation::ShowNoSpaceInAnimation()
{
    if (_showingNoSpaceInAnimation)
        return;
    _isNoSpaceShowing = _showingNoSpaceInAnimation = true;
    // Replaces the old list with all present targets, so switching between them does not warn
    // again.
    _enemyEntitiesWhenNoSpaceGotShown = _playerAttackController->EnemyTargets;
    _noSpaceText->SetText(Message());
    m_NoSpaceText->SetActive(true);
    // The breathing loop drives the same scale as the entrance, so it must stand still until that
    // is over.
    _noSpaceSequence.Rewind();
    _noSpaceSequence.Pause();
    PopOutOfCrab();

    _autoHide.Kill();
    // Counted from the start of the entrance: a move of 0.5 and a stay of 2 hide it after 2.5
    // seconds. The move's delay is not added, so it shortens the rest.
    _autoHide = Tween::Delay(m_NoSpaceText, m_NoSpaceMoveDuration + m_NoSpaceAutoHideDuration,
                             [this] { ShowNoSpaceOutAnimation(); });
}

void NoSpaceAnimation::PopOutOfCrab()
{
    const Ref<RectTransform> rect = _noSpaceTextRectTransform;
    const Vec2 onCanvas = GeneralHelper::WorldToOverlayUI(
        CameraController::Instance->Camera(), _playerAttackController->GetTransform()->Position(), m_CanvasRect);
    rect->SetPosition(m_CanvasRect->TransformPoint(Vec3(onCanvas, 0)));
    _noSpaceTextCanvasGroup->SetAlpha(1);
    rect->SetLocalScale({0, 0, 1});

    _scaleX = Tween::ScaleX(rect, _noSpaceTargetScale, m_NoSpaceScaleDuration).SetEase(m_ScaleXEase);
    _scaleY = Tween::ScaleY(rect, _noSpaceTargetScale, m_NoSpaceScaleDuration).SetEase(m_ScaleYEase);
    _move = Tween::AnchoredMove(rect, _noSpaceTargetPosition, m_NoSpaceMoveDuration)
                .SetEase(m_MoveEase)
                .SetDelay(m_MoveDelay)
                .OnComplete(m_NoSpaceText, [this] {
                    _showingNoSpaceInAnimation = false;
                    _breathLater = Tween::Delay(m_NoSpaceText, 0.3f, [this] { _noSpaceSequence.Play(); }).Unscaled();
                });
}

void NoSpaceAnimation::ShowNoSpaceOutAnimation()
{
    if (_showingNoSpaceOutAnimation)
        return;
    _showingNoSpaceOutAnimation = true;
    // Stops the entrance from moving or scaling the label while it fades.
    _scaleX.Kill();
    _scaleY.Kill();
    _move.Kill();
    _autoHide.Kill();
    _noSpaceTextCanvasGroup->SetAlpha(1);
    Tween::Fade(_noSpaceTextCanvasGroup, 0, m_NoSpaceFadeOutDuration).OnComplete(m_NoSpaceText, [this] {
        m_NoSpaceText->SetActive(false);
        // Cleared only after the fade, so ProcessUpdate cannot start a new entrance during it.
        _isNoSpaceShowing = _showingNoSpaceInAnimation = _showingNoSpaceOutAnimation = false;
    });
}

} // namespace Pelanor
