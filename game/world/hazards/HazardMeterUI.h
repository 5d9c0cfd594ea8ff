/*
 * Declares the exposure meter and the points that map an exposure to what it reads. The meter
 * follows the player's hazard controller through events and keeps the last hazard and exposure, so
 * any part of the display can be redrawn from them. The points come from the asset and are only
 * read here. The wish to be visible is kept apart from the panel's actual state, because the two
 * may differ during an animation or before the level is loaded.
 */
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor::Hazards {

class HazardDefinitionBase;
class PlayerHazardController;

/// What the meter reads at one exposure.
struct ExposureDisplayPoint {
    float Exposure() const { return m_Exposure; }
    float DisplayValue() const { return m_DisplayValue; }
    int DisplayLevel() const { return m_DisplayLevel; }

    float m_Exposure = 0;
    // Blended between neighbouring points, while the level below holds until the next point is
    // reached.
    float m_DisplayValue = 0;
    int m_DisplayLevel = 0;
    FIELDS(m_Exposure, m_DisplayValue, m_DisplayLevel)
};

/// The thermometer that shows while the crab is exposed.
class HazardMeterUI : public UIPanel {
    ENGINE_TYPE(HazardMeterUI, UIPanel)

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Subscribe();
    void Unsubscribe();
    void Refresh();
    bool IsMeterActive() const;
    void OnHazardChanged(Ref<HazardDefinitionBase> hazard);
    void OnExposureChanged(float exposure);
    void OnHazardLevelChanged(int level);
    void SetVisible(bool visible);
    void ApplyVisibility();

    float GetDisplayValue(float exposure) const;
    int GetDisplayLevel(float exposure) const;
    void UpdateFill(float exposure);
    void UpdateExposureText(float exposure);
    void UpdateLevelText(float exposure);
    std::string InactiveLevelText() const;

    // Set by Subscribe; null if there was no player or the player has no such component.
    Ref<PlayerHazardController> _playerHazardController;
    /// Without one it shows any hazard.
    OptionalRef<HazardDefinitionBase> m_TargetHazardDefinition;
    // Required, as it is used without a check, unlike the two texts below.
    Ref<Image> m_MeterFill;
    OptionalRef<Text> m_LevelText, m_ExposureText;
    std::string m_ExposureDisplayFormat = "{0:0}";
    // May be in any order, and may be empty.
    std::vector<ExposureDisplayPoint> m_ExposureDisplayPoints;
    Ref<HazardDefinitionBase> _currentHazard;
    float _currentExposure = 0;
    // True only while all three handlers are attached.
    bool _isSubscribed = false;
    bool _shouldBeVisible = false;
    // The ends of the bar, taken from the points in OnCreate.
    float _lowestDisplayValue = 0, _highestDisplayValue = 0;
};

} // namespace Pelanor::Hazards

namespace Pelanor {
using Hazards::ExposureDisplayPoint;
using Hazards::HazardMeterUI;
} // namespace Pelanor
