#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BottomBarButtons;
class ObjectiveGameObjectKey;
class SaveSystemBoolKey;

/// From the first visit to the nest to the first full hold: shows the bottom bar, the objective row, the hunting
/// ground and the way home.
class OnboardingManager : public Component {
    ENGINE_TYPE(OnboardingManager, Component)

public:
    static constexpr std::string_view OnClaimObjectiveForFirstTime = "CLAIMED_OBJECTIVE_FOR_FIRST_TIME";

private:
    void Start() override;
    void Initialize();
    void OnFirstBaseEntry();
    void PointAtObjective();
    void OnObjectiveClicked();
    Routine ShowPreyZone();
    void OnHoldFull();
    void OnHomeAgain();

    OptionalRef<ObjectiveGameObjectKey> m_PreyZoneKey;
    Ref<BottomBarButtons> m_BottomBarButtons;
    Ref<SaveSystemBoolKey> m_OnboardedBoolKey;

    RoutineHandle _pendingStep;
};

} // namespace Pelanor
