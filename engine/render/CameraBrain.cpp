/*
 * Moves a real camera to the pose of the leading virtual camera, blending whenever the leader
 * changes. In each update all virtual cameras track first and the brains drive afterwards, so a
 * brain reads poses that are already up to date. SwitchTo sets up a blend and Drive advances it.
 */
#include "engine/render/CameraBrain.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {
namespace {

std::vector<Ref<CameraBrain>> s_Enabled;

void UpdateCameras()
{
    // The virtual cameras are shared, so the first enabled brain picks the clock for all of them.
    const bool unscaled = !s_Enabled.empty() && s_Enabled[0]->UnscaledTime;
    for (const Ref<VirtualCamera>& camera : VirtualCamera::AllEnabled())
        camera->Track(unscaled ? Time::UnscaledDelta() : Time::Delta());
    for (const Ref<CameraBrain>& brain : s_Enabled)
        brain->Drive();
}

} // namespace

LOOP_SYSTEM(Cameras, UpdateCameras);
REGISTER(CameraBlendSettings, CustomBlends);
REGISTER(CameraBrain, DefaultBlend, Blends, UnscaledTime);

std::optional<float> CameraBlendSettings::TimeOf(std::string_view from, std::string_view to) const
{
    using Names = std::pair<std::string_view, std::string_view>;
    // The outer loop goes from the most specific pair to the least, so list order matters only
    // between entries with the same names.
    for (const Names& wanted : {Names(from, to), Names("*", to), Names(from, "*"), Names("*", "*")})
        for (const Blend& blend : CustomBlends)
            if (Names(blend.from, blend.to) == wanted)
                return blend.time;
    return std::nullopt;
}

void CameraBrain::OnEnable() { s_Enabled.push_back(this); }

void CameraBrain::OnDisable()
{
    std::erase(s_Enabled, Ref<CameraBrain>(this));
    // Forgetting the name makes the first shot after enabling again a cut, as SwitchTo then sets a
    // blend time of 0.
    m_Live = nullptr;
    m_LiveName.reset();
}

CameraBrain::Shot CameraBrain::ShotOf(const VirtualCamera& camera)
{
    const Ref<Transform> pose = camera.GetTransform();
    return {pose->Position(), pose->Rotation() * Math::Euler(camera.NoiseAt(Time::Now())), camera.FieldOfView};
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> next)
{
    // A switch in the middle of a blend starts from the picture last shown, held still, so the
    // view doesn't jump.
    m_Outgoing = m_Live && m_Live->Follow && !IsBlending() ? m_Live : nullptr;
    m_From = m_Shown;
    m_BlendElapsed = 0;
    m_BlendTime = m_LiveName ? DefaultBlend : 0;
    if (m_LiveName && Blends)
        m_BlendTime = Blends->TimeOf(*m_LiveName, next->Name()).value_or(DefaultBlend);
    m_Live = next;
    m_LiveName = next->Name();
}

void CameraBrain::Drive()
{
    const Ref<VirtualCamera> leader = VirtualCamera::Leader();
    if (!leader)
        return;
    if (leader != m_Live)
        SwitchTo(leader);
    // Tested after SwitchTo, so that a cut also cancels a blend that has just been set up.
    if (std::exchange(m_Cut, false))
        m_BlendTime = 0;
    m_BlendElapsed += UnscaledTime ? Time::UnscaledDelta() : Time::Delta();

    m_Shown = ShotOf(*leader);
    if (IsBlending()) {
        if (m_Outgoing && m_Outgoing->IsActiveAndEnabled())
            m_From = ShotOf(*m_Outgoing);
        // IsBlending guarantees that m_BlendTime is above zero here.
        const float t = Math::SmoothStep(0, 1, m_BlendElapsed / m_BlendTime);
        m_Shown = {Math::Lerp(m_From.position, m_Shown.position, t), Math::Slerp(m_From.rotation, m_Shown.rotation, t),
                   Math::Lerp(m_From.fieldOfView, m_Shown.fieldOfView, t)};
    }
    // Shake is added only to the final pose and kept out of m_Shown, so a later blend doesn't
    // start from a shaken position.
    GetTransform()->SetPose(m_Shown.position + m_Shown.rotation * ImpulseSource::Shake(), m_Shown.rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->FieldOfView = m_Shown.fieldOfView;
}

} // namespace Engine
