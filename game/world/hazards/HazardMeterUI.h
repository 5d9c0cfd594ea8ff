#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class HazardDefinitionBase;
class PlayerHazardController;

/// What the meter reads at one exposure.
struct ExposureDisplayPoint {
    float m_Exposure = 0;
    float m_DisplayValue = 0;
    int m_DisplayLevel = 0;
    FIELDS(m_Exposure, m_DisplayValue, m_DisplayLevel)
};

/// The thermometer that shows while the crab is exposed.
class HazardMeterUI : public UIPanel {
    ENGINE_TYPE(HazardMeterUI, UIPanel)

    void Start() override;
    void Update() override;

    bool IsMeterActive() const;
    void Refresh();
    /// The point reached, with its value carried on towards the next.
    ExposureDisplayPoint ReadingAt(float exposure) const;

    /// Without one it shows any hazard.
    OptionalRef<HazardDefinitionBase> m_TargetHazardDefinition;
    Ref<Image> m_MeterFill;
    Ref<Text> m_LevelText, m_ExposureText;
    std::string m_ExposureDisplayFormat = "{0:0}";
    std::vector<ExposureDisplayPoint> m_ExposureDisplayPoints;

    Ref<PlayerHazardController> _playerHazardController;
    float _lowestDisplayValue = 0, _highestDisplayValue = 0;
};

} // namespace Pelanor
