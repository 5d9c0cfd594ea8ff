#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Turns low quality on for a weak device, unless the player has chosen. The settings under `device` describe it.
class QualityEnforcer : public Component {
    ENGINE_TYPE(QualityEnforcer, Component)

public:
    static inline bool HasUpdatedWidthHeight = false;
    static inline int OriginalWidth = 0, OriginalHeight = 0;
    static constexpr float TABLET_ASPECT_RATIO_THRESHOLD = 0.7f;

    /// A window has no resolution of its own to switch, so the world is drawn at that share of the window's size.
    static void ApplyResolution(float ratio);
    static void SetRenderScale(float scale);
    static void SetupLowQuality();

    static bool IsLowQualityTablet();
    static bool IsLowQualityAndroid();
    static bool IsVeryLowQualityAndroid();

private:
    void Start() override;
};

} // namespace Pelanor
