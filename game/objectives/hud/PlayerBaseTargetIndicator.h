/*
 * Declares the arrow towards the base, reachable through Instance once it is created. Two
 * independent states meet in it: whether it may show, which a main objective decides, and whether
 * it pulses, which the cargo decides.
 */
#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Pelanor {

class CargoStorage;
class MainObjectiveEventSO;
class PlayerBaseOperations;
class TargetIndicator;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;

namespace UI {

/// Points back at the base, and pulses while the hold is full.
class PlayerBaseTargetIndicator : public Component {
    ENGINE_TYPE(PlayerBaseTargetIndicator, Component)

public:
    static inline Ref<PlayerBaseTargetIndicator> Instance;

    void SetDefaultTargetForTargetIndicator();
    void OnLevelLoaded();
    void OnMainObjectiveStartedEvent(Objective& objective);
    void OnMainObjectiveCompletedEvent(Objective& objective);
    void OnCargoFullCheckEvent();
    void AnimateColor();
    void OnCargoEmptiedEvent();
    void OnPlayerEnterBaseEvent();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void ResetColors();

    // Set as the whole scale when the hold is full, not multiplied with the current one, so
    // repeated full events do not make the arrow grow further.
    float m_ScaleChange = 1.35f;
    Gradient m_CargoFullGradient;
    float m_ColorChangeDuration = 2;
    std::vector<Ref<Image>> m_ImagesToChangeColor;
    // When unset, no objective hides the arrow.
    OptionalRef<MainObjectiveEventSO> m_HideForMainObjectiveEvent;

public:
    /// Whether the arrow may show.
    bool IsActive = true;

private:
    Ref<TargetIndicator> _targetIndicator;
    // This and the hold are fetched in Start, so methods that use them must not run earlier.
    Ref<PlayerBaseOperations> _playerBaseOperations;
    Ref<CargoStorage> _cargoStorage;
    // Read from the first image at creation; it stays at its default when the list is empty, and
    // is then not used.
    Color _defaultColor;
};

} // namespace UI
using UI::PlayerBaseTargetIndicator;

} // namespace Pelanor
