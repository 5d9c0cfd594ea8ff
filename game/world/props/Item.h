/*
 * Base for pickups that spin until collected: a derived class says whether it has been collected
 * and what a touch does, and the base shows or hides the object to match.
 */
#pragma once

#include "game/Prelude.h"

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// Something that turns on the spot until it is picked up, once.
class Item : public Component {
    ENGINE_TYPE(Item, Component)

public:
    virtual bool HasBeenCollected() const = 0;

private:
    // An item collected in an earlier session is hidden as soon as it is created.
    void OnCreate() override { CheckVisibility(); }
    void Start() override;

protected:
    virtual void OnInteract() = 0;

private:
    // Scaled by the frame time, so the spin does not depend on the frame rate.
    void Update() override { m_Mesh->Rotate({0, m_RotateSpeed * Time::Delta(), 0}); }

protected:
    virtual void CheckVisibility() { SetObjectActive(!HasBeenCollected()); }

private:
    void OnDestroy() override;

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    Ref<Transform> m_Mesh;
    float m_RotateSpeed = 90;
};

class CageKeyItem : public Item {
    ENGINE_TYPE(CageKeyItem, Item)

public:
    bool HasBeenCollected() const override;

protected:
    void OnInteract() override;
};

} // namespace Pelanor
