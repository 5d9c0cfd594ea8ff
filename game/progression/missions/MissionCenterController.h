#pragma once

#include "game/Prelude.h"

namespace Engine {
class Collider;
}

namespace Pelanor {

class NewFeatureUnlock;

/// Unlocks the mission centre at the nest, keeps its clocks running, and reports what is claimed.
class MissionCenterController : public Component {
    ENGINE_TYPE(MissionCenterController, Component)

    void Start() override;
    void OnLevelLoaded();
    void SubscribeAnalytics();
    void OnBaseEntered(Ref<SceneObject> trigger, Ref<Collider> other);
    void UnlockMissionCenter();
    void OnNewDay();
    void OnDailyPointsChanged();
    Routine KeepRefreshing();

    Ref<NewFeatureUnlock> m_MissionCenterFeatureUnlock;
    bool _maxPointsReached = false;
};

} // namespace Pelanor
