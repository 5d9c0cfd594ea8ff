#pragma once

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

class PlayerEntity;
namespace Characters::Player {
class PlayerModel;
}
using Characters::Player::PlayerModel;
namespace Data {
class PlayerModelUpgradesData;
}
using Data::PlayerModelUpgradesData;
class XpPanelUI;
namespace Data {
struct PlayerModelUpgradeData;
}
using Data::PlayerModelUpgradeData;

namespace Characters::Player {

/// Dresses a model of the crab in its current tier.
class PlayerModelHandlerBase : public Component {
    ENGINE_TYPE(PlayerModelHandlerBase, Component)

private:
    void Start() override;

public:
    virtual void LoadProperModelUpgrade(bool animate);

    Ref<PlayerModel> CurrentModel;
    Ref<PlayerModelUpgradesData> m_PlayerModelUpgrades;
    /// Null while the tier has none.
    const PlayerModelUpgradeData* UpgradeData = nullptr;
    float CurrentScale = 1;

protected:
    PlayerModelHandlerBase() = default;
};

/// Also sizes the crab, and presents a new tier with a short zoom.
class PlayerModelHandler : public PlayerModelHandlerBase {
    ENGINE_TYPE(PlayerModelHandler, PlayerModelHandlerBase)

public:
    void LoadProperModelUpgrade(bool animate) override;
    void ForceUpdatePlayerModel(int tier);
    bool IsMaxSkinEquipped() const;
    void BindAnimationCompleteEvent(const Action& action) { OnUpgradeEffectComplete.Subscribe(action); }
    void UnBindAnimationCompleteEvent(const Action& action) { OnUpgradeEffectComplete.Unsubscribe(action); }

private:
    void OnCreate() override;
    /// The sequence's camera and its resting view, once the camera exists.
    void TakeCamera();
    void PlayFocusSequence();

    /// The gameplay camera when unset.
    OptionalRef<VirtualCamera> m_TargetCam;
    float m_FovPercentageOnUpgrade = 0.8f;
    Curve m_FovCurve = Curve::EaseInOut();
    float m_FovInDuration = 0.3f;
    float m_FovOutDuration = 0.1f;
    float m_FovStayDuration = 0.5f;
    float m_RotationDuration = 0.5f;
    Curve m_ShakeCurve = Curve::Linear();
    float m_ShakeStrength = 1.5f;
    Ref<ParticleSystem> m_ModelUpgradeParticle;
    /// The HUD's when unset.
    OptionalRef<XpPanelUI> m_XpPanelUI;
    /// The crab that carries this handler.
    Ref<PlayerEntity> m_PlayerEntity;

    float _initialPlayerScale = 1;
    float _initialCameraFov = 0;
    // The camera's noise lives on the camera itself.
    Ref<VirtualCamera> _camera;

public:
    bool IsShowingUpgradeEffect = false;
    /// After the turn, just before the camera lets go.
    Event<> OnUpgradeEffectComplete;
    /// The new scale over the authored one.
    Event<float> OnCurrentModelUpdated;

private:
    Sequence _focusSequence;
};

} // namespace Characters::Player

using Characters::Player::PlayerModelHandler;
using Characters::Player::PlayerModelHandlerBase;

} // namespace Pelanor
