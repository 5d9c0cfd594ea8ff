#pragma once

#include "game/objectives/model/Capabilities.h"

namespace Pelanor {

namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;
class PreyZone;

namespace ObjectiveSystem::Objectives {

/// Points at a keyed object, or at the ship while that lies in the other chapter.
class ObjectiveFocusOnTransform : public Serializable, public IFocusTarget {
    ENGINE_TYPE(ObjectiveFocusOnTransform, Serializable)

public:
    void SetFocusTransformKey(Ref<ObjectiveGameObjectKey> key) { m_FocusTransformKey = key; }
    Ref<ObjectiveGameObjectKey> FocusTransformKey() const { return m_FocusTransformKey; }

    void Focus() override;
    Ref<Transform> GetFocusTransform() const override;

private:
    OptionalRef<ObjectiveGameObjectKey> m_FocusTransformKey;
    /// How long the camera stays.
    float m_Delay = 2;
};

/// Points at the creatures of a prey zone and of the zones connected to it.
class ObjectiveFocusOnEntity : public Serializable, public IFocusTarget {
    ENGINE_TYPE(ObjectiveFocusOnEntity, Serializable)

public:
    void Focus() override;
    Ref<Transform> GetFocusTransform() const override;
    /// The nearest living one, or else the zone.
    Ref<Transform> GetClosestFocusTransform(Vec3 position) const;

    OptionalRef<ObjectiveGameObjectKey> m_FocusPreyZoneKey;

private:
    Ref<PreyZone> Zone() const;
    Ref<Transform> ShipIfElsewhere() const;

    float m_Delay = 2;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::ObjectiveFocusOnEntity;
using ObjectiveSystem::Objectives::ObjectiveFocusOnTransform;

} // namespace Pelanor
