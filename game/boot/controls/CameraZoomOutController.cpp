/*
 * Scales the virtual camera's follow offset every frame. Update moves a factor up or down with the
 * player's input, the curve turns it into a blend, and ResolveZoomData supplies the two zoom
 * amounts to blend between. The result is taken from the offset saved in Start, so scaling never
 * piles up from frame to frame.
 */
#include "game/boot/controls/CameraZoomOutController.h"

#include "engine/content/Register.h"
#include "engine/render/VirtualCamera.h"
#include "game/characters/movement/PlayerMovementController.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/upgrades/PlayerModelUpgradesData.h"

namespace Pelanor {
namespace {
/// A thumb tilted no further than this holds the zoom where it is.
constexpr float RunningTilt = 0.9f;
} // namespace

REGISTER(CameraZoomOutController, m_PlayerMovementController, m_MainVCam, m_ZoomInSpeed, m_ZoomOutSpeed, m_ZoomCurve,
         m_PlayerModelUpgradesData, m_ZoomTiers, m_CurrentZoomTier, m_TestZoom);

void CameraZoomOutController::Start()
{
    _initialOffset = m_MainVCam->FollowOffset;
    _maxZoomFactor = m_ZoomCurve.keys.empty() ? 1 : m_ZoomCurve.Duration();
}

void CameraZoomOutController::Update()
{
    if (!m_PlayerMovementController->IsPressingMovementKey)
        _zoomFactor -= Time::UnscaledDelta() * m_ZoomOutSpeed;
    else if (glm::length(m_PlayerMovementController->Direction) > RunningTilt)
        _zoomFactor += Time::UnscaledDelta() * m_ZoomInSpeed;
    // Without the upper limit a long run would build up a factor beyond the curve's end, and
    // zooming back would lag.
    _zoomFactor = Math::Clamp(_zoomFactor, 0.0f, _maxZoomFactor);

    const float blend = m_TestZoom ? 1 : Math::Clamp01(m_ZoomCurve.Evaluate(_zoomFactor));
    const ZoomData zoom = ResolveZoomData();
    // With the default amounts 1 and 1.1, a blend of 0.5 gives 1.05 times the first offset.
    m_MainVCam->FollowOffset = _initialOffset * Math::Lerp(zoom.StationaryZoom, zoom.MoveZoomAmount, blend);
}

ZoomData CameraZoomOutController::ResolveZoomData()
{
    if (m_ZoomTiers.empty()) {
        m_CurrentZoomTier = 0;
        return {};
    }
    const int crabLevel = m_PlayerModelUpgradesData ? m_PlayerModelUpgradesData->CurrentBlackMarketLevel() : 0;
    m_CurrentZoomTier = FindZoomTier(m_ZoomTiers, PlayerLevelManager::Instance->CurrentPlayerXPLevel(), crabLevel);
    return m_CurrentZoomTier == 0 ? ZoomData() : m_ZoomTiers[m_CurrentZoomTier - 1].Zoom;
}

int CameraZoomOutController::FindZoomTier(const std::vector<ZoomEntry>& tiers, int playerLevel, int crabLevel)
{
    // Searches from the end, so the last match wins even if an earlier entry matches too. With
    // entries at XPLevel 5 and 10 that both skip ZodeLevel, player level 7 gives tier 1.
    for (int tier = Count(tiers); tier > 0; --tier) {
        const ZoomEntry& entry = tiers[tier - 1];
        if (playerLevel >= entry.XPLevel || (!entry.SkipZodeLevel && crabLevel >= entry.ZodeLevel))
            return tier;
    }
    return 0;
}

} // namespace Pelanor
