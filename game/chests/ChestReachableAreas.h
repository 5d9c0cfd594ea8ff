/*
 * Gives chest places a common trigger and structure info, and lets two subclasses each add an
 * icon. Code that knows only the reachable-area interface gets the trigger through the virtual
 * getter, while the icons need the concrete type.
 */
#pragma once

#include "framework/utilities/TriggerEventLauncher.h"
#include "game/world/structures/IReachableArea.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;

/// Lets an objective send the crab to a chest or to the station.
class ChestReachableArea : public Component, public IReachableArea {
    ENGINE_TYPE(ChestReachableArea, Component)

public:
    Ref<TriggerEventLauncher> GetTriggerEventLauncher() const override { return m_Trigger; }
    // May be empty, as the reference is optional; callers have to check it.
    Ref<StructureInfoSo> InfoSo() const { return m_StructureInfo; }

private:
    Ref<TriggerEventLauncher> m_Trigger;
    OptionalRef<StructureInfoSo> m_StructureInfo;
};

// GetIcon is not virtual and the base has none, so it has to be called on this type.
class ChestSpawnerReachableArea : public ChestReachableArea {
    ENGINE_TYPE(ChestSpawnerReachableArea, ChestReachableArea)

public:
    Ref<Sprite> GetIcon() const { return m_ChestSpawnerIcon; }

private:
    Ref<Sprite> m_ChestSpawnerIcon;
};

class ChestOpenerReachableArea : public ChestReachableArea {
    ENGINE_TYPE(ChestOpenerReachableArea, ChestReachableArea)

public:
    Ref<Sprite> GetIcon() const { return m_ChestOpenerIcon; }

private:
    Ref<Sprite> m_ChestOpenerIcon;
};

} // namespace Pelanor
