/*
 * Offers places and states that ease heat or cold to the player's hazard controller, and takes
 * them back again. Trigger sources register when the first of the player's colliders enters and
 * leave when the last one is gone. The swimming source sits beside the controller on the same
 * object and registers while the player is in water. A registered source then answers whether it
 * relieves a hazard and how much per second. Bonfires also report to BonfireHeatShaderData, so
 * their warmth can be drawn.
 */
#include "game/world/hazards/HazardReliefSources.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/world/hazards/BonfireHeatShaderData.h"
#include "game/world/hazards/PlayerHazardController.h"

namespace Pelanor::Hazards {

REGISTER(HazardReliefSourceBase);
REGISTER(TriggerHazardReliefSource);
REGISTER(HeatReliefSource, m_HeatHazardDefinition, m_Radius, m_ReliefMultiplier);
REGISTER(ColdHazardReliefSource, m_ColdHazardDefinition);
REGISTER(BonfireReliefSource, m_Radius, m_IsLit, SetLit);
REGISTER(WaterReliefSource, m_ReliefMultiplier);
REGISTER(SwimmingHeatReliefSource, m_HeatHazardDefinition);

OptionalRef<SphereCollider> TriggerHazardReliefSource::ReliefCollider()
{
    // The exchange sets the flag and returns its old value, so the search runs once even when
    // there is no sphere. It happens on first use because both OnCreate and ApplyRadius may be the
    // first to ask.
    if (!std::exchange(_reliefColliderLookedUp, true))
        _reliefCollider = GetComponent<SphereCollider>();
    return _reliefCollider;
}

void TriggerHazardReliefSource::OnCreate()
{
    if (const OptionalRef<SphereCollider> sphere = ReliefCollider())
        sphere->SetTrigger(true);
}

void TriggerHazardReliefSource::ApplyRadius(float radius)
{
    if (const OptionalRef<SphereCollider> sphere = ReliefCollider()) {
        // Set here as well, so that ApplyRadius does not depend on OnCreate having run.
        sphere->SetTrigger(true);
        sphere->SetRadius(radius);
    }
}

bool TriggerHazardReliefSource::IsOnPlayerLayer(const Collider& collider)
{
    // Until GameLayerTag exists, no collider counts as the player's.
    return GameLayerTag::Instance && collider.GetSceneObject()->Layer() == GameLayerTag::Instance->PlayerLayer();
}

void TriggerHazardReliefSource::OnTriggerEnter(Collider& other)
{
    // Trigger notices reach switched-off components too; one would register again what switching off let go.
    if (!IsEnabled() || !IsOnPlayerLayer(other))
        return;
    const OptionalRef<PlayerHazardController> controller = other.GetComponentInParent<PlayerHazardController>();
    // A source serves one controller at a time; another is ignored until the first has left.
    if (!controller || (_registeredController && _registeredController != controller))
        return;
    const Ref<Collider> collider(&other);
    // The set remembers which colliders are inside. A player with two of them enters twice but is
    // registered once, and stays registered until both are out.
    if (!_registeredPlayerColliders.insert(collider).second)
        return;
    if (_registeredController == controller)
        return;
    _registeredController = controller;
    controller->AddReliefSource(this);
}

void TriggerHazardReliefSource::OnTriggerExit(Collider& other)
{
    // After OnDisable or ClearRegistration there is no registered controller, so a late exit
    // notice ends here.
    if (!IsOnPlayerLayer(other) || !_registeredController ||
        other.GetComponentInParent<PlayerHazardController>() != _registeredController)
        return;
    _registeredPlayerColliders.erase(Ref<Collider>(&other));
    if (!_registeredPlayerColliders.empty())
        return;
    _registeredController->RemoveReliefSource(this);
    _registeredController = nullptr;
}

void TriggerHazardReliefSource::OnDisable()
{
    // Lets go at once, without waiting for exit notices, and forgets the colliders so that the
    // next entry counts as a first one.
    if (_registeredController)
        _registeredController->RemoveReliefSource(this);
    _registeredController = nullptr;
    _registeredPlayerColliders.clear();
}

void TriggerHazardReliefSource::ClearRegistration(Ref<PlayerHazardController> controller)
{
    // For a controller that drops the source itself: only this side is cleared, and
    // RemoveReliefSource is not called back. A call from any other controller changes nothing.
    if (controller != _registeredController)
        return;
    _registeredController = nullptr;
    _registeredPlayerColliders.clear();
}

void HeatReliefSource::OnCreate()
{
    Base::OnCreate();
    // The sphere takes its size from the source's own radius, whatever was set on the collider.
    ApplyRadius(Radius());
}

bool HeatReliefSource::CanRelieve(Ref<HazardDefinitionBase> hazard) const
{
    return MatchesHazard<HeatHazardDefinition>(m_HeatHazardDefinition, hazard);
}

float HeatReliefSource::GetReliefPerSecond(OptionalRef<PlayerEntity>, OptionalRef<HazardDefinitionBase> hazard) const
{
    // A hazard with a relief of 10 per second and a multiplier of 2 gives 20; no hazard gives 0.
    return hazard ? hazard->ReliefPerSecond() * ReliefMultiplier() : 0;
}

bool ColdHazardReliefSource::CanRelieve(Ref<HazardDefinitionBase> hazard) const
{
    return MatchesHazard<ColdHazardDefinition>(m_ColdHazardDefinition, hazard);
}

void BonfireReliefSource::OnCreate()
{
    Base::OnCreate();
    ApplyRadius(Radius());
}

void BonfireReliefSource::OnEnable()
{
    // An unlit bonfire is left out of the shader list until SetLit lights it.
    if (m_IsLit)
        BonfireHeatShaderData::Register(this);
}

void BonfireReliefSource::OnDisable()
{
    // The base releases the player; the shader list is a separate registration and has to be left
    // as well.
    Base::OnDisable();
    BonfireHeatShaderData::Unregister(this);
}

void BonfireReliefSource::SetLit(bool lit)
{
    if (m_IsLit == lit)
        return;
    // Has to change before Register is called, which turns away a bonfire that is not lit.
    m_IsLit = lit;
    if (lit)
        BonfireHeatShaderData::Register(this);
    else
        BonfireHeatShaderData::Unregister(this);
}

float BonfireReliefSource::GetReliefPerSecond(OptionalRef<PlayerEntity>, OptionalRef<HazardDefinitionBase> hazard) const
{
    // Putting a fire out does not unregister it from a player standing by it; it merely gives 0.
    // Relighting it therefore warms that player again without a new entry into the trigger.
    return m_IsLit && hazard ? hazard->ReliefPerSecond() : 0;
}

void SwimmingHeatReliefSource::Start()
{
    _playerLocomotion = GetComponent<PlayerLocomotion>();
    _hazardController = GetComponent<PlayerHazardController>();
    if (!_playerLocomotion)
        return;
    _playerLocomotion->OnSwimmingActivated.Subscribe(this, &SwimmingHeatReliefSource::OnSwimmingActivated);
    // The event tells only of changes, so a player already in water at the start is handled by
    // this call.
    OnSwimmingActivated(_playerLocomotion->CurrentSwimWater);
}

void SwimmingHeatReliefSource::OnDisable()
{
    if (_playerLocomotion)
        _playerLocomotion->OnSwimmingActivated.Unsubscribe(this, &SwimmingHeatReliefSource::OnSwimmingActivated);
    // Needed besides unsubscribing, because no further event would end a swim that is under way.
    SetRegistered(false);
}

void SwimmingHeatReliefSource::OnSwimmingActivated(OptionalRef<SceneObject> water)
{
    // Null water means the swim has ended. Water without a WaterReliefSource still registers this
    // source and relieves at the plain rate.
    _currentWaterRelief = water ? water->GetComponentInParent<WaterReliefSource>() : nullptr;
    SetRegistered(water != nullptr);
}

void SwimmingHeatReliefSource::SetRegistered(bool registered)
{
    // Keeps adding and removing in pairs. Going straight from one water to another changes only
    // _currentWaterRelief and does not register twice.
    if (!_hazardController || registered == _isRegistered)
        return;
    _isRegistered = registered;
    if (registered)
        _hazardController->AddReliefSource(this);
    else
        _hazardController->RemoveReliefSource(this);
}

bool SwimmingHeatReliefSource::CanRelieve(Ref<HazardDefinitionBase> hazard) const
{
    return MatchesHazard<HeatHazardDefinition>(m_HeatHazardDefinition, hazard);
}

float SwimmingHeatReliefSource::GetReliefPerSecond(OptionalRef<PlayerEntity>,
                                                   OptionalRef<HazardDefinitionBase> hazard) const
{
    // With a hazard relief of 10, water with a multiplier of 1.5 gives 15, and water without one
    // gives 10.
    const float multiplier = _currentWaterRelief ? _currentWaterRelief->ReliefMultiplier() : 1;
    return hazard ? multiplier * hazard->ReliefPerSecond() : 0;
}

} // namespace Pelanor::Hazards
