/*
 * Sinks a door out of the way once the whole bottle collection reports complete. Start covers a
 * level loaded with the quest already done, CheckToUnlock asks again on request, and both end in
 * Unlock, whose flag lets one call through. The played version is a routine that borrows the
 * camera while the door goes down.
 */
#include "game/objectives/mainquest/MainQuestDoor.h"

#include "engine/content/Register.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "game/boot/controls/CameraController.h"
#include "game/objectives/mainquest/MainQuestItem.h"

namespace Pelanor::Controllers {

REGISTER(MainQuestDoor, m_MainQuestItemsCollection, m_DavyDoorFocusCamera, m_DelayToUnlockDoor, m_DelayAfterUnlockDoor,
         m_DoorDownDuration, m_DoorUnlockYOffset, m_DoorParent);

void MainQuestDoor::Start()
{
    m_DavyDoorFocusCamera->SetObjectActive(false);
    // Leaves before the shake tween is created; Sink can't need it later, since Unlock has already
    // set its flag.
    if (m_MainQuestItemsCollection->IsMainQuestCompleted())
        return Unlock(true);
    _doorShakeTween = Tween::ShakeRotation(m_DoorParent, Vec3(2, 0, 0), 0.3f, 6, 90, true)
                          .SetLoops(Forever)
                          .BoundTo(this)
                          .Keep()
                          .Paused();
}

void MainQuestDoor::CheckToUnlock()
{
    if (m_MainQuestItemsCollection->IsMainQuestCompleted())
        Unlock(false);
}

void MainQuestDoor::Unlock(bool unlockImmediate)
{
    // The flag is set as the call enters, so a second check during Sink's waits can't start
    // another routine.
    if (std::exchange(_isUnlocked, true))
        return;
    if (unlockImmediate)
        m_DoorParent->SetObjectActive(false);
    else
        StartBound(Sink());
}

Routine MainQuestDoor::Sink()
{
    CameraController::Instance->SetActiveCamera(m_DavyDoorFocusCamera);
    co_await Seconds(m_DelayToUnlockDoor);
    _doorShakeTween.Restart();
    co_await Tween::MoveY(m_DoorParent, m_DoorUnlockYOffset, m_DoorDownDuration);
    co_await Seconds(m_DelayAfterUnlockDoor);
    // The shake loops forever and is kept; nothing would show it once the door is gone.
    _doorShakeTween.Kill();
    CameraController::Instance->ActiveGameplayCamera();
    m_DoorParent->SetObjectActive(false);
}

} // namespace Pelanor::Controllers
