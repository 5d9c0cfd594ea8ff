/*
 * Switches a list of scene objects on and off with this component, leaving the switching on to a
 * routine that disabling cancels.
 */
#include "sdk/util/VisibleFollower.h"

#include "engine/content/Register.h"

namespace Orvanta::Util {

REGISTER(VisibleFollower, _followers, SetVisibleFollowers);

void VisibleFollower::SetVisibleFollowers(bool visible)
{
    for (const Ref<SceneObject>& follower : _followers)
        if (follower)
            follower->SetActive(visible);
}

void VisibleFollower::OnEnable() { StartRoutine(ShowNextFrame()); }

void VisibleFollower::OnDisable()
{
    // Comes first, or a showing still waiting for its frame could undo the hiding.
    StopAllRoutines();
    SetVisibleFollowers(false);
}

Routine VisibleFollower::ShowNextFrame()
{
    co_await NextFrame();
    SetVisibleFollowers(true);
}

} // namespace Orvanta::Util
