#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"

namespace Kestra {

/// Cuts a round hole in the middle of a full-screen image, as wide as two values of the image's material say.
class CircleMask : public MeshModifier {
    ENGINE_TYPE(CircleMask, MeshModifier)

public:
    /// From 0, closed, to 1, open.
    static constexpr std::string_view Radius = "_Radius";
    /// The pixels that the open hole spans.
    static constexpr std::string_view MaxRadius = "_RadiusMax";

    void ModifyMesh(UIMesh& mesh) override;

private:
    void LateUpdate() override { MarkMeshDirty(); }

    /// The share of the opening for which it stays shut, so that stacked images show as rings.
    float m_Lag = 0;
    /// Scallops along the edge, and their depth as a share of the radius.
    int m_Waves = 0;
    float m_WaveDepth = 0.04f;
};

} // namespace Kestra
