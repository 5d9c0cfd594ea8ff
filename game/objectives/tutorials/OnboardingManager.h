#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
class BottomBarButtons;
namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;
class PreyZone;

/// From the first visit to the nest to the first full hold: shows the bottom bar, the objective row, the hunting
/// ground and the way home.
class OnboardingManager : public Component {
    ENGINE_TYPE(OnboardingManager, Component)

public:
    /// Points at the side-quest popup's button the next time it opens, until it closes, while no quest has been
    /// taken yet. For scene wiring.
    void SubscribeToQuestPopUpEvents();

private:
    void Start() override;
    void Initialize();
    void OnFirstBaseEntry();
    void PointAtObjective();
    void OnObjectiveClicked();
    Routine ShowPreyZone();
    void OnHoldFull();
    void OnHomeAgain();
    void OnQuestPopUpOpened(Ref<Transform> target);
    void OnQuestPopUpClosed(Ref<BaseSideQuest> quest);
    void OnDestroy() override;

    OptionalRef<ObjectiveGameObjectKey> m_PreyZoneKey;
    Ref<BottomBarButtons> m_BottomBarButtons;
    Ref<SaveSystemBoolKey> m_OnboardedBoolKey;

public:
    static constexpr std::string_view OnClaimObjectiveForFirstTime = "CLAIMED_OBJECTIVE_FOR_FIRST_TIME";

private:
    Ref<PreyZone> ResolvePreyZone() const;

    Ref<PreyZone> _preyZone;
    RoutineHandle _pendingStep, _popUpSpotlight;
    bool _questPopUpArmed = false;
};

} // namespace Pelanor
