#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Engine {
class VirtualCamera;
}

namespace Pelanor {

namespace Data {
class PlayerModelUpgradesData;
}
using Data::PlayerModelUpgradesData;
namespace Characters::Player {
class PlayerMovementController;
}
using Characters::Player::PlayerMovementController;

/// Factors on the camera's first follow offset.
struct ZoomData {
    float StationaryZoom = 1;
    float MoveZoomAmount = 1.1f;

    FIELDS(StationaryZoom, MoveZoomAmount)
};

struct ZoomEntry {
    int XPLevel = 0;
    bool SkipZodeLevel = false;
    int ZodeLevel = 0;
    ZoomData Zoom;

    FIELDS(XPLevel, SkipZodeLevel, ZodeLevel, Zoom)
};

/// Pulls the camera back while the crab runs, and further as the crab grows.
class CameraZoomOutController : public Component {
    ENGINE_TYPE(CameraZoomOutController, Component)

public:
    /// The last entry that either level reaches, counted from 1; 0 for none.
    static int FindZoomTier(const std::vector<ZoomEntry>& tiers, int playerLevel, int crabLevel);

private:
    void Start() override;
    void Update() override;
    ZoomData ResolveZoomData();

    Ref<PlayerMovementController> m_PlayerMovementController;
    Ref<VirtualCamera> m_MainVCam;
    /// These are the factor's speeds: "in" while running, "out" at rest.
    float m_ZoomInSpeed = 1;
    float m_ZoomOutSpeed = 1;
    Curve m_ZoomCurve;
    OptionalRef<PlayerModelUpgradesData> m_PlayerModelUpgradesData;
    std::vector<ZoomEntry> m_ZoomTiers;
    int m_CurrentZoomTier = 0;
    bool m_TestZoom = false;

    Vec3 _initialOffset{0};
    float _zoomFactor = 0;
    float _maxZoomFactor = 1;
};

} // namespace Pelanor
