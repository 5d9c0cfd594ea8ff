/*
 * Holds an area shut with gates and opens it either at once or with a camera sequence. OnCreate
 * gathers the blockers, Start writes the required level on the gates, and Unlock frees the way
 * before any animation plays. Both ways of opening end in UnlockImmediate, which hides the gates,
 * and then in the caller's callback.
 */
#include "game/boot/walls/WallBlock.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/areas/AreaManager.h"

namespace Pelanor {

REGISTER(WallGate, m_FocusCamera, m_LevelText, m_NeedLevelText, m_Mesh, OnSinking);
REGISTER(WallBlock, m_UnlockWithAreaId, m_AdditionalLevelForUnlock, m_CameraFocusOnUnlock, m_DelayForCameraTransition,
         m_WallDownDuration, m_WallYOffset, m_WallGates, m_NeedLevelStr);

int WallBlock::LevelNo() const
{
    // An area that unlocks at level 8 with 2 additional levels gives 10.
    return AreaManager::Instance->GetXpLevelForUnlock(m_UnlockWithAreaId) + m_AdditionalLevelForUnlock;
}

void WallBlock::OnCreate()
{
    for (const Ref<WallGate>& gate : m_WallGates)
        for (const Ref<BoxCollider>& collider : gate->GetComponentsInChildren<BoxCollider>())
            _gateColliders.push_back(collider);
    _navObstacles = GetComponentsInChildren<NavObstacle>();
}

void WallBlock::Start()
{
    for (const Ref<WallGate>& gate : m_WallGates)
        gate->m_FocusCamera->SetObjectActive(false);

    const int level = LevelNo();
    // Pads to two digits: 7 is shown as 07, and 12 stays 12.
    const std::string_view prefix = level < 10 ? "0" : "";
    const std::string sentence = m_NeedLevelStr.Get();
    for (const Ref<WallGate>& gate : m_WallGates) {
        gate->m_LevelText->SetText(fmt::format("{}{}", prefix, level));
        gate->m_NeedLevelText->SetText(fmt::format("{} {}{}", sentence, prefix, level));
    }
}

void WallBlock::UnlockImmediate()
{
    IsUnlocked = true;
    for (const Ref<WallGate>& gate : m_WallGates)
        gate->SetObjectActive(false);
}

void WallBlock::Unlock(Action onComplete)
{
    LevelController::Instance->ResetAreaTime();
    UnlockEvent.Raise();
    // Kept in a member because the opening outlasts this call.
    _onUnlocked = std::move(onComplete);
    // Set before the animation, so that WallBlocksController does not choose this wall again while
    // it sinks.
    IsUnlocked = true;
    for (const Ref<BoxCollider>& collider : _gateColliders)
        collider->SetEnabled(false);
    for (const Ref<NavObstacle>& obstacle : _navObstacles)
        obstacle->SetEnabled(false);

    if (m_CameraFocusOnUnlock) {
        PlayOpening();
        return;
    }
    // Without the camera sequence the callback runs before Unlock returns.
    UnlockImmediate();
    _onUnlocked();
}

void WallBlock::PlayOpening()
{
    // The gates open one after another. With a delay of 1 and a sinking time of 2, each takes 3.5:
    // 1 for the camera, 2 for the shake and the sinking together, and 0.5 of rest. Two gates take
    // 7.
    const Sequence opening = Sequence::Create(this);
    for (const Ref<WallGate>& gate : m_WallGates)
        opening.AppendCallback(gate, [gate] { CameraController::Instance->SetActiveCamera(gate->m_FocusCamera); })
            .AppendInterval(m_DelayForCameraTransition)
            .AppendCallback(gate, [gate] { gate->OnSinking.Raise(); })
            .Append(Tween::ShakeRotation(gate->m_Mesh, Vec3(2, 0, 0), 0.3f, 3))
            .Join(Tween::LocalMoveY(gate->m_Mesh, m_WallYOffset, m_WallDownDuration))
            .AppendInterval(m_DelayForCameraTransition * 0.5f);

    opening.OnComplete(this, [this] {
        CameraController::Instance->ActiveGameplayCamera();
        // The gates are hidden only now, as the sequence still needs their meshes and cameras.
        UnlockImmediate();
        _onUnlocked();
    });
}

} // namespace Pelanor
