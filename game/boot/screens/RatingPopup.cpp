/*
 * Waits for the claw animation to complete, then requests the platform's review prompt half a
 * second later. Nothing is subscribed when the claw was already collected at start.
 */
#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/model/ZodeClawAnimation.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/objectives/unlocks/LeftClawData.h"
#include "sdk/core/InappReview.h"

namespace Pelanor {

/// Asks for a rating once, at a happy moment: when the crab has gained its second claw.
class RatingPopup : public Component {
    ENGINE_TYPE(RatingPopup, Component)

    void Start() override;
    void OnClawAnimationCompleted();

    Ref<PlayerEntity> _player;
    // Lives only as long as this component; it is not written to the save.
    bool _hasAsked = false;
};

REGISTER(RatingPopup);

void RatingPopup::Start()
{
    _player = LevelController::Instance->PlayerEntity;
    if (_player->LeftClawData()->IsCollected())
        return;
    Log::Info("Listening for claw Animation");
    // The animation may sit on an inactive child, so those are searched too.
    _player->GetComponentInChildren<ZodeClawAnimation>(Inactive::Include)
        ->OnAnimationCompleted.Subscribe(this, &RatingPopup::OnClawAnimationCompleted);
}

void RatingPopup::OnClawAnimationCompleted()
{
    Log::Info("Claw Animation Completed");
    CallAfter(0.5f, [this] {
        // Tested after the delay, so two completions within half a second still ask once.
        if (_hasAsked)
            return;
        Orvanta::InappReview::Show();
        _hasAsked = true;
    });
}

} // namespace Pelanor
