/*
 * Gives the rest of the game a base to query: its spawn point, icon, structure info, trigger
 * launcher and unlock state. The collider callbacks and Update are private, so other code acts on
 * a base through EnableBase, DisableBase and the unlock flag.
 */
#pragma once

#include "game/data/areas/AreaId.h"
#include "game/world/structures/IReachableArea.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Pelanor {

namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;

/// A circle where the crab banks its cargo and heals; `PlayerBaseOperations` does both.
class PlayerBase : public Component, public IReachableArea {
    ENGINE_TYPE(PlayerBase, Component)

public:
    bool IsDefaultBase() const { return m_IsDefaultBase; }
    Pelanor::SubAreaId SubAreaId() const { return m_SubAreaId; }
    Ref<StructureInfoSo> InfoSo() const { return m_StructureInfo; }
    Ref<TriggerEventLauncher> PlayerBaseTrigger() const { return m_TriggerEventLauncher; }
    Ref<Transform> PlayerSpawnPosition() const { return m_PlayerSpawnPosition; }
    Ref<Sprite> GetIcon() const { return m_Icon; }
    Ref<TriggerEventLauncher> GetTriggerEventLauncher() const override { return m_TriggerEventLauncher; }

    // Sets the flag and nothing else: it neither calls EnableBase nor touches the collider.
    void SetAsUnlocked() { IsUnlocked = true; }
    void DisableBase();
    void EnableBase();

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Color m_NormalColor;
    Color m_InColor;
    Ref<Transform> m_DashedLine;
    Ref<Collider> m_BaseCollider;
    // FindDefaultPlayerBase in PlayerBaseOperations takes the first base it finds with this set.
    bool m_IsDefaultBase = false;
    Pelanor::SubAreaId m_SubAreaId;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    // The icon and the structure info may be left unset, so callers of GetIcon and InfoSo must be
    // ready for an empty reference.
    OptionalRef<Sprite> m_Icon;
    OptionalRef<StructureInfoSo> m_StructureInfo;
    Ref<Transform> m_PlayerSpawnPosition;
    bool m_UnlockedByDefault = false;

public:
    /// Entering does not ask for it: a locked base has its collider switched off.
    bool IsUnlocked = false;

private:
    Color _targetColor;
    Ref<SpriteRenderer> _renderer;
};

} // namespace Pelanor
