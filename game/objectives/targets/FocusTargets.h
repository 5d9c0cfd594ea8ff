#pragma once

#include "game/objectives/model/Capabilities.h"

namespace Pelanor {

class ObjectiveSceneObjectKey;
class PreyZone;

/// Points at a keyed object, or at the ship while that lies in the other chapter.
class ObjectiveFocusOnTransform : public Serializable, public IFocusTarget {
    ENGINE_TYPE(ObjectiveFocusOnTransform, Serializable)

public:
    void SetFocusTransformKey(Ref<ObjectiveSceneObjectKey> key) { m_FocusTransformKey = key; }
    Ref<ObjectiveSceneObjectKey> FocusTransformKey() const { return m_FocusTransformKey; }

    void Focus() override;
    Ref<Transform> GetFocusTransform() const override;

private:
    OptionalRef<ObjectiveSceneObjectKey> m_FocusTransformKey;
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

    OptionalRef<ObjectiveSceneObjectKey> m_FocusPreyZoneKey;

private:
    Ref<PreyZone> Zone() const;
    Ref<Transform> ShipIfElsewhere() const;

    float m_Delay = 2;
};

} // namespace Pelanor
