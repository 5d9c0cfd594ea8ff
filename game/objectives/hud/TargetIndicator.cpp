#include "game/objectives/hud/TargetIndicator.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/PlayerPosition.h"

#include <cmath>

namespace Pelanor {

REGISTER(TargetIndicator, m_DistanceText, m_InitialDistance, m_NearTargetDistance, m_Indicator, m_TargetTransform,
         m_PopDuration, m_PopScale, m_PopVibration, m_HeightOffset, m_FollowSharpness);

void TargetIndicator::OnCreate()
{
    // The marker's own scale: the world canvases under it carry the small factor, so it rests at its placed size.
    _restingScale = m_Indicator->GetTransform()->LocalScale();
    m_Indicator->SetActive(false);
}

namespace {

/// The markers that are on, in the order they came on.
std::vector<const TargetIndicator*>& Placed()
{
    static std::vector<const TargetIndicator*> placed;
    return placed;
}

} // namespace

void TargetIndicator::OnEnable() { Placed().push_back(this); }

void TargetIndicator::OnDisable()
{
    std::erase(Placed(), this);
    m_Indicator->SetActive(false);
}

bool TargetIndicator::ShowsSign() const
{
    return m_Indicator->IsActiveSelf() && m_DistanceText && m_DistanceText->GetSceneObject()->IsActiveInHierarchy();
}

float TargetIndicator::ClearRadius(Vec3 player) const
{
    // A sign with its distance is about a unit and a half wide. The camera looks north from above, so a step north or
    // south shows as less than a step across, while signs (and the objective's caption below its sign) are tall:
    // along the view they need more room. Two signs crowd each other when they are too close both ways.
    constexpr float Across = 1.4f, Along = 2.4f;
    const auto crowds = [](Vec3 offset) { return std::abs(offset.x) < Across && std::abs(offset.z) < Along; };
    float radius = m_InitialDistance;
    if (!ShowsSign())
        return radius;
    // Far enough out along its own direction to clear a sign standing where it would have stood.
    const float sideways = std::abs(_direction.x) > 0.001f ? Across / std::abs(_direction.x) : Along;
    const float ahead = std::abs(_direction.z) > 0.001f ? Along / std::abs(_direction.z) : Across;
    const float step = std::min(sideways, ahead);
    const auto self = std::ranges::find(Placed(), this);
    for (int tries = 0; tries < 4; ++tries) {
        const Vec3 spot = player + _direction * radius;
        const bool crowded = std::any_of(Placed().begin(), self, [&](const TargetIndicator* other) {
            return other->ShowsSign() && crowds(Math::Flat(other->_spot - spot));
        });
        if (!crowded)
            break;
        radius += step;
    }
    return radius;
}

void TargetIndicator::LateUpdate()
{
    if (!m_TargetTransform)
        return;
    // The crab is read through the level each frame rather than kept from the enable, when the level may not have
    // named it yet.
    const Vec3 player = PlayerPosition();
    const Vec3 way = m_TargetTransform->Position() - player;
    if (Math::Length(way) <= m_NearTargetDistance)
        return m_Indicator->SetActive(false);

    const bool wasShown = m_Indicator->IsActiveSelf();
    if (!wasShown)
        OnGotVisible.Raise();
    m_Indicator->SetActive(true);
    ShowDistance(Math::Length(way));

    const float sharpness = m_FollowSharpness > 0 ? m_FollowSharpness : 20;
    const float share = wasShown ? 1 - std::exp(-sharpness * Time::Delta()) : 1;
    const Vec3 direction = Math::Normalize(Math::Flat(way));
    _direction = wasShown ? Math::Slerp(_direction, direction, share) : direction;
    _spot = player + _direction * ClearRadius(player);
    const Vec3 goal = _spot + Vec3(0, m_HeightOffset, 0);
    const Ref<Transform> marker = m_Indicator->GetTransform();
    marker->SetPosition(Math::Lerp(marker->Position(), goal, share));
    marker->SetForward(_direction);
}

void TargetIndicator::ShowDistance(float distance)
{
    if (std::abs(distance - _shownDistance) <= 1)
        return;
    _shownDistance = distance;
    const std::string unit = LocalizationManager::Instance->CommonFields.MeterShort.Get();
    m_DistanceText->SetText(fmt::format("{} {}", Numbers::RoundToInt(distance), unit));
}

void TargetIndicator::Pop()
{
    Punch();
    _delayedPop.Stop();
    _delayedPop = CallAfter(1, &TargetIndicator::Punch);
}

void TargetIndicator::Punch()
{
    const Ref<Transform> marker = m_Indicator->GetTransform();
    marker->SetLocalScale(_restingScale);
    Tween::KillOf(marker);
    Tween::PunchScale(marker, _restingScale * m_PopScale, m_PopDuration, m_PopVibration, 1)
        .OnComplete(this, [this, marker] { marker->SetLocalScale(_restingScale); });
}

} // namespace Pelanor
