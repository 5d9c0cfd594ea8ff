#include "game/world/hazards/HazardReliefSources.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/world/hazards/BonfireHeatShaderData.h"
#include "game/world/hazards/PlayerHazardController.h"

namespace Pelanor {

REGISTER(HazardReliefSourceBase);
REGISTER(TriggerHazardReliefSource, m_Radius);
REGISTER(HeatReliefSource, m_HeatHazardDefinition, m_ReliefMultiplier);
REGISTER(ColdHazardReliefSource, m_ColdHazardDefinition);
REGISTER(BonfireReliefSource, m_IsLit, SetLit);
REGISTER(WaterReliefSource, m_ReliefMultiplier);
REGISTER(SwimmingHeatReliefSource, m_HeatHazardDefinition);

void TriggerHazardReliefSource::OnCreate()
{
    if (const Ref<SphereCollider> sphere = GetComponent<SphereCollider>())
        sphere->SetRadius(Radius());
}

void TriggerHazardReliefSource::OnTriggerEnter(Collider& other)
{
    if (!IsEnabled() || other.GetSceneObject()->Layer() != GameLayerTag::Instance->PlayerLayer())
        return;
    const Ref<PlayerHazardController> controller = other.GetComponentInParent<PlayerHazardController>();
    if (!controller || (_registeredController && _registeredController != controller))
        return;
    _registeredPlayerColliders.emplace_back(&other);
    _registeredController = controller;
    controller->AddReliefSource(this);
}

void TriggerHazardReliefSource::OnTriggerExit(Collider& other)
{
    if (std::erase(_registeredPlayerColliders, Ref<Collider>(&other)) > 0 && _registeredPlayerColliders.empty())
        Unregister();
}

void TriggerHazardReliefSource::Unregister()
{
    if (_registeredController)
        _registeredController->RemoveReliefSource(this);
    ClearRegistration(_registeredController);
}

void TriggerHazardReliefSource::ClearRegistration(Ref<PlayerHazardController> controller)
{
    if (controller != _registeredController)
        return;
    _registeredController = nullptr;
    _registeredPlayerColliders.clear();
}

bool HeatReliefSource::CanRelieve(Ref<HazardDefinitionBase> hazard) const
{
    return MatchesHazard<HeatHazardDefinition>(m_HeatHazardDefinition, hazard);
}

float HeatReliefSource::GetReliefPerSecond(const HazardDefinitionBase& hazard) const
{
    return hazard.ReliefPerSecond() * std::max(0.0f, m_ReliefMultiplier);
}

void BonfireReliefSource::OnEnable() { BonfireHeatShaderData::Register(this); }

void BonfireReliefSource::OnDisable()
{
    Base::OnDisable();
    BonfireHeatShaderData::Unregister(this);
}

void BonfireReliefSource::SetLit(bool lit)
{
    m_IsLit = lit;
    if (lit)
        BonfireHeatShaderData::Register(this);
    else
        BonfireHeatShaderData::Unregister(this);
}

bool ColdHazardReliefSource::CanRelieve(Ref<HazardDefinitionBase> hazard) const
{
    return MatchesHazard<ColdHazardDefinition>(m_ColdHazardDefinition, hazard);
}

float BonfireReliefSource::GetReliefPerSecond(const HazardDefinitionBase& hazard) const
{
    return m_IsLit ? hazard.ReliefPerSecond() : 0;
}

void SwimmingHeatReliefSource::Start()
{
    const Ref<PlayerLocomotion> locomotion = GetComponent<PlayerLocomotion>();
    locomotion->OnSwimmingActivated.Subscribe(this, &SwimmingHeatReliefSource::OnSwimmingActivated);
    OnSwimmingActivated(locomotion->CurrentSwimWater);
}

void SwimmingHeatReliefSource::OnSwimmingActivated(Ref<SceneObject> water)
{
    _currentWaterRelief = water ? water->GetComponentInParent<WaterReliefSource>() : nullptr;
    const Ref<PlayerHazardController> controller = GetComponent<PlayerHazardController>();
    if (controller && water)
        controller->AddReliefSource(this);
    else if (controller)
        controller->RemoveReliefSource(this);
}

bool SwimmingHeatReliefSource::CanRelieve(Ref<HazardDefinitionBase> hazard) const
{
    return MatchesHazard<HeatHazardDefinition>(m_HeatHazardDefinition, hazard);
}

float SwimmingHeatReliefSource::GetReliefPerSecond(const HazardDefinitionBase& hazard) const
{
    return hazard.ReliefPerSecond() * (_currentWaterRelief ? _currentWaterRelief->m_ReliefMultiplier : 1);
}

} // namespace Pelanor
