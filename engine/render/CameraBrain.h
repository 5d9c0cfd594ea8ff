#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class VirtualCamera;

/// How long changes between particular virtual cameras take.
class CameraBlendSettings : public Asset {
    ENGINE_TYPE(CameraBlendSettings, Asset)

public:
    /// By the names of the cameras' objects; "*" stands for any.
    struct Blend {
        std::string from = "*", to = "*";
        float time = 0;

        FIELDS(from, to, time)
    };

    /// The entry that names both wins, then one that names the destination, then the source.
    std::optional<float> TimeOf(std::string_view from, std::string_view to) const;

    std::vector<Blend> CustomBlends;
};

/// Makes its object's `Camera` show the leading virtual camera, easing from one to the next and adding their shake.
class CameraBrain : public Component {
    ENGINE_TYPE(CameraBrain, Component)

public:
    Ref<VirtualCamera> Live() const { return m_Live; }
    bool IsBlending() const { return m_BlendElapsed < m_BlendTime; }
    /// Ends the blend under way, or skips the one that starts in this frame.
    void Cut() { m_Cut = true; }

    float DefaultBlend = 1;
    OptionalRef<CameraBlendSettings> Blends;
    bool UnscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;
    /// The engine's own step for this frame.
    void Drive();

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };
    static Shot ShotOf(const VirtualCamera& camera);
    void SwitchTo(Ref<VirtualCamera> next);

    Ref<VirtualCamera> m_Live;
    /// Outlasts the camera, which may be destroyed to end its turn. Empty before the first.
    std::optional<std::string> m_LiveName;
    /// Set while the camera being left still follows something.
    Ref<VirtualCamera> m_Outgoing;
    Shot m_From, m_Shown;
    float m_BlendTime = 0, m_BlendElapsed = 0;
    bool m_Cut = false;
};

} // namespace Engine
