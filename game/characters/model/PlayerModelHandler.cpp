/*
 * Dresses the crab in the material and scale of its current tier, and plays a camera zoom for a
 * new one. The base Start reaches the derived LoadProperModelUpgrade through the virtual call and
 * applies the tier at once. ForceUpdatePlayerModel sets the tier first and lets the focus sequence
 * call the same method midway, with animation. Both paths raise OnCurrentModelUpdated, so
 * listeners can follow the new size.
 */
#include "game/characters/model/PlayerModelHandler.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "game/boot/controls/CameraController.h"
#include "game/characters/feedback/ParticleEffects.h"
#include "game/characters/model/PlayerModel.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/upgrades/PlayerModelUpgradesData.h"
#include "game/ui/experience/XpPanelUI.h"

namespace Pelanor::Characters::Player {

REGISTER(PlayerModelHandlerBase, CurrentModel, m_PlayerModelUpgrades);

void PlayerModelHandlerBase::Start()
{
    m_PlayerModelUpgrades->TrySetProperTier();
    LoadProperModelUpgrade(false);
}

void PlayerModelHandlerBase::LoadProperModelUpgrade(bool)
{
    UpgradeData = m_PlayerModelUpgrades->GetCurrentPlayerModelUpgrade();
    CurrentScale = m_PlayerModelUpgrades->GetCurrentPlayerModelScale();
    // Without data the renderer keeps its material, and CurrentScale stays at the value just read.
    if (!UpgradeData)
        return;
    CurrentModel->Renderer->SetSharedMaterial(UpgradeData->m_Material);
    // The larger scale wins: 1.2 from the upgrades and 1.5 from the tier give 1.5.
    CurrentScale = std::max(CurrentScale, UpgradeData->m_Scale);
}

REGISTER(PlayerModelHandler, m_TargetCam, m_FovPercentageOnUpgrade, m_FovCurve, m_FovInDuration, m_FovOutDuration,
         m_FovStayDuration, m_RotationDuration, m_ShakeCurve, m_ShakeStrength, m_ModelUpgradeParticle, m_XpPanelUI);

void PlayerModelHandler::OnCreate()
{
    m_PlayerEntity = GetComponent<PlayerEntity>();
    // Has to be read before a tier scales the model, since OnCurrentModelUpdated divides by it; it
    // must not be zero.
    _initialPlayerScale = CurrentModel->GetTransform()->LocalScale().x;
    TakeCamera();
}

void PlayerModelHandler::TakeCamera()
{
    if (_camera)
        return;
    if (m_TargetCam)
        _camera = m_TargetCam;
    else if (CameraController::Instance)
        _camera = CameraController::Instance->GameplayCam();
    // Taken once, together with the camera: a reading during a zoom would make the zoomed view the
    // resting one.
    if (_camera)
        _initialCameraFov = _camera->FieldOfView;
}

void PlayerModelHandler::LoadProperModelUpgrade(bool animate)
{
    PlayerModelHandlerBase::LoadProperModelUpgrade(animate);
    if (animate) {
        Tween::Scale(CurrentModel->GetTransform(), CurrentScale, 0.25f);
        Tween::Scale(m_ModelUpgradeParticle->GetTransform(), CurrentScale, 0.25f);
    } else {
        CurrentModel->GetTransform()->SetLocalScale(CurrentScale);
    }

    const Ref<XpPanelUI> panel = m_XpPanelUI ? Ref<XpPanelUI>(m_XpPanelUI) : XpPanelUI::Instance;
    if (panel && UpgradeData)
        panel->UpdateZodeIcon(UpgradeData->m_Icon);
    // Raised at once, even while the scale tween still runs; an authored scale of 0.5 and a new
    // one of 1 send 2.
    OnCurrentModelUpdated.Raise(CurrentScale / _initialPlayerScale);
}

void PlayerModelHandler::ForceUpdatePlayerModel(int tier)
{
    // Two at once would leave the crab turned and scaled part-way.
    _focusSequence.Complete();
    // The tier changes here, but the model keeps its old look until the sequence has zoomed in.
    m_PlayerModelUpgrades->ForceSetTier(tier);
    ParticleEffects::Show(m_ModelUpgradeParticle);
    PlayFocusSequence();
}

void PlayerModelHandler::PlayFocusSequence()
{
    // The crab may be made before the scene that holds the gameplay camera.
    TakeCamera();
    const Ref<VirtualCamera> camera = _camera;
    const float normal = _initialCameraFov;
    const float zoomed = normal * m_FovPercentageOnUpgrade;
    // Where the zoom ends, should the curve not end at 1.
    const float peak = Math::Lerp(normal, zoomed, m_FovCurve.Evaluate(1));
    const auto zoomIn = [=, this](float t) {
        camera->FieldOfView = Math::Lerp(normal, zoomed, m_FovCurve.Evaluate(t));
        camera->NoiseFrequency = m_ShakeCurve.Evaluate(t) * m_ShakeStrength;
        camera->NoiseAmplitude = camera->NoiseFrequency * 0.5f;
    };
    // Goes back from peak, not from zoomed: with a resting view of 60, a factor of 0.8 and a curve
    // that ends at 0.5, zoomed is 48 but peak is 54.
    const auto zoomOut = [=, this](float t) { camera->FieldOfView = Math::Lerp(peak, normal, m_FovCurve.Evaluate(t)); };
    const auto amplitude = [camera] { return camera->NoiseAmplitude; };
    const auto setAmplitude = [camera](float value) { camera->NoiseAmplitude = value; };
    // An end angle 360 degrees on equals the start angle, so the tween needs Beyond360 to make the
    // turn.
    const Vec3 fullTurn = GetTransform()->Euler() + Math::Up * 360;

    IsShowingUpgradeEffect = true;
    // The joined tweens start together with the amplitude tween, so the default durations add up
    // to 0.3 + 0.5 + 0.1 = 0.9 seconds.
    _focusSequence = Sequence::Create(this)
                         .Append(Tween::Value(this, 0, 1, m_FovInDuration, zoomIn))
                         .AppendCallback(this, [this] { LoadProperModelUpgrade(true); })
                         .Append(Tween::To(this, amplitude, setAmplitude, 0, m_FovStayDuration))
                         .Join(Tween::Rotate(GetTransform(), fullTurn, m_RotationDuration, RotateMode::Beyond360)
                                   .SetEase(Ease::OutBack))
                         .Join(Tween::PunchScale(GetTransform(), 0.25f, m_RotationDuration, 1, 1))
                         .AppendCallback(this, [this] { OnUpgradeEffectComplete.Raise(); })
                         .Append(Tween::Value(this, 0, 1, m_FovOutDuration, zoomOut))
                         .OnComplete(this, [this] { IsShowingUpgradeEffect = false; });
}

bool PlayerModelHandler::IsMaxSkinEquipped() const { return m_PlayerModelUpgrades->IsMax(); }

} // namespace Pelanor::Characters::Player
