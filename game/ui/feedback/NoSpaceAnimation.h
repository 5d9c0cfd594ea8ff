#pragma once

#include "engine/core/Curve.h"
#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

class CargoStorage;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class PlayerAttackController;

/// The message that pops out of the crab when it takes on a new enemy with a full hold. A field of the cargo bar.
class NoSpaceAnimation {
public:
    /// Once the crab exists. Its tweens and subscriptions end with the message's object.
    void Initialize();
    /// Every frame.
    void ProcessUpdate();
    bool IsCargoFull() const;
    void ShowNoSpaceInAnimation();
    void ShowNoSpaceOutAnimation();

    Event<> OnNoTextAnimationShown;

    FIELDS(m_CanvasRect, m_NoSpaceText, m_NoSpaceMoveDuration, m_NoSpaceScaleDuration, m_NoSpaceFadeOutDuration,
           m_NoSpaceAutoHideDuration, m_ScaleUpAmount, m_BreathingDuration, m_CargoUpgradeText, m_CargoUpgradeStr,
           m_NoSpaceStr, m_ShowTillCargoStorage, m_ScaleXEase, m_ScaleYEase, m_MoveEase, m_MoveDelay)

private:
    std::string Message() const;
    void PopOutOfCrab();

    Ref<RectTransform> m_CanvasRect;
    Ref<SceneObject> m_NoSpaceText;
    float m_NoSpaceMoveDuration = 0, m_NoSpaceScaleDuration = 0, m_NoSpaceFadeOutDuration = 0;
    float m_NoSpaceAutoHideDuration = 0, m_ScaleUpAmount = 1, m_BreathingDuration = 0;

    Ref<PlayerAttackController> _playerAttackController;
    Ref<CargoStorage> _cargoStorage;
    Ref<Text> _noSpaceText;

    /// Unused: the upgrade line goes into the message itself.
    OptionalRef<Text> m_CargoUpgradeText;
    LocalizedString m_CargoUpgradeStr, m_NoSpaceStr;
    int m_ShowTillCargoStorage = 10;

    bool _isNoSpaceShowing = false;
    bool _showingNoSpaceInAnimation = false;
    bool _showingNoSpaceOutAnimation = false;
    Ref<RectTransform> _noSpaceTextRectTransform;
    Ref<CanvasGroup> _noSpaceTextCanvasGroup;
    float _noSpaceTargetScale = 1;
    Vec2 _noSpaceTargetPosition{0};
    /// Those that the player was already warned about.
    std::vector<Ref<EnemyEntity>> _enemyEntitiesWhenNoSpaceGotShown;
    /// The breathing loop, built once and played after each entrance.
    Sequence _noSpaceSequence;
    Tween _autoHide;

    Curve m_ScaleXEase, m_ScaleYEase, m_MoveEase;
    float m_MoveDelay = 0;

    Tween _scaleX, _scaleY, _move, _breathLater;
};

} // namespace Pelanor
