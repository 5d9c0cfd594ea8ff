/*
 * Re-aims a limb in each late update, starting from what PoseOverride gives as its base and
 * handing it the result.
 */
#include "engine/animation/AimRig.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(AimRig, Target, Weight, MaxAngle);

void AimRig::LateUpdate()
{
    Transform& limb = *GetTransform();
    limb.SetLocalRotation(m_Rotation.Base(limb.LocalRotation()));
    if (Target && Weight > 0) {
        const Quat aim = Math::FromToRotation(limb.Forward(), Target->Position() - limb.Position());
        // The limit comes before the weight: 90 degrees off, with MaxAngle 70 and Weight 0.5,
        // turns 35.
        const Quat allowed = Math::RotateTowards(Math::Identity, aim, MaxAngle);
        limb.SetRotation(Math::Slerp(Math::Identity, allowed, Weight) * limb.Rotation());
    }
    m_Rotation.Write(limb.LocalRotation());
}

void AimRig::OnDisable() { GetTransform()->SetLocalRotation(m_Rotation.Base(GetTransform()->LocalRotation())); }

} // namespace Engine
