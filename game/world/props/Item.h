#pragma once

#include "game/world/props/PropMotion.h"

namespace Kestra {
class TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// Something that turns on the spot until it is picked up, once.
class Item : public Rotator {
    ENGINE_TYPE(Item, Rotator)

public:
    virtual bool HasBeenCollected() const = 0;

protected:
    void OnCreate() override { CheckVisibility(); }
    void Start() override;
    virtual void OnInteract() = 0;
    virtual void CheckVisibility() { SetObjectActive(!HasBeenCollected()); }

private:
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
};

class CageKeyItem : public Item {
    ENGINE_TYPE(CageKeyItem, Item)

public:
    bool HasBeenCollected() const override;

private:
    void OnInteract() override;
};

} // namespace Pelanor
