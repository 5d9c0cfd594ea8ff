/*
 * Opens dungeon doors when their room is cleared, and frees the path through them. The base door
 * listens to its room and calls OnRoomCleared at most once; each variant animates its own opening
 * there. The navigation obstacle is switched off by the variant, either when its movement ends or,
 * for the dissolving door, part of the way through.
 */
#include "engine/content/Register.h"
#include "engine/navigation/NavSource.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/dungeons/world/DungeonRoom.h"

namespace Pelanor::Dungeon {

/// Opens, once, when its room is cleared.
class DungeonDoor : public Component {
    ENGINE_TYPE(DungeonDoor, Component)

public:
    Ref<DungeonRoom> Room() const { return m_Room; }
    // True from the moment the opening begins, while the animation may still be running and the
    // path still blocked.
    bool IsOpened() const { return _isOpened; }

private:
    // Subscribes, then also checks the present state, so a door enabled after its room was cleared
    // still opens. A door without a room never opens by itself.
    void OnEnable() override
    {
        if (!m_Room)
            return;
        m_Room->Cleared.Subscribe(this, [this](Ref<DungeonRoom>) { HandleRoomCleared(); });
        if (m_Room->IsCleared())
            HandleRoomCleared();
    }

    void OnDisable() override
    {
        if (m_Room)
            m_Room->Cleared.UnsubscribeAll(this);
    }

public:
    /// The variant's opening; the door calls it once, when its room is cleared.
    virtual void OnRoomCleared() = 0;

protected:
    // Lets navigation pass. A door without an obstacle on its own object needs nothing done.
    void Unblock()
    {
        if (const Ref<NavObstacle> obstacle = GetComponent<NavObstacle>())
            obstacle->SetEnabled(false);
    }

private:
    void HandleRoomCleared()
    {
        // The flag is raised before the opening starts and is never lowered, so neither a repeated
        // event nor re-enabling the door plays it again.
        if (!std::exchange(_isOpened, true))
            OnRoomCleared();
    }

    OptionalRef<DungeonRoom> m_Room;
    bool _isOpened = false;
};

// Moves a part to a set height; the path opens only once the movement is complete.
class DungeonDoorDrop : public DungeonDoor {
    ENGINE_TYPE(DungeonDoorDrop, DungeonDoor)

public:
    void OnRoomCleared() override
    {
        // The moving part may live outside the door; the drop still ends with it.
        Tween::MoveY(m_Door, m_YPos, m_Duration).SetDelay(m_Delay).BoundTo(this).OnComplete(this, [this] {
            Unblock();
        });
    }

private:
    Ref<Transform> m_Door;
    float m_YPos = 0;
    float m_Duration = 1;
    float m_Delay = 0;
};

REGISTER(DungeonDoor, m_Room);
REGISTER(DungeonDoorDrop, m_Door, m_YPos, m_Duration, m_Delay);

} // namespace Pelanor::Dungeon

namespace Pelanor {

using Dungeon::DungeonDoor;
using Dungeon::DungeonDoorDrop;

/// A raised drawbridge.
class DungeonBridgeBlocker : public DungeonDoor {
    ENGINE_TYPE(DungeonBridgeBlocker, DungeonDoor)

    void Start() override { m_Bridge->SetLocalEuler(m_TargetAngle); }

public:
    void OnRoomCleared() override
    {
        Tween::LocalRotate(m_Bridge, Vec3(0), m_Duration)
            .SetDelay(m_Delay)
            .SetEase(Ease::InOutSine)
            .BoundTo(this)
            .OnComplete(this, [this] { Unblock(); });
    }

private:
    Ref<Transform> m_Bridge;
    // The raised angle, applied at Start. Opening turns the bridge from here to a local rotation
    // of zero, so zero must be its lowered pose in the scene.
    Vec3 m_TargetAngle{0};
    float m_Duration = 1;
    float m_Delay = 0;
};

// Fades a fog material away and then switches the whole door object off.
class DungeonDoorDissolve : public DungeonDoor {
    ENGINE_TYPE(DungeonDoorDissolve, DungeonDoor)

    static constexpr std::string_view DissolveAmountId = "_DissolveAmount";

public:
    void OnRoomCleared() override
    {
        const std::vector<Ref<Renderer>> renderers = GetComponentsInChildren<Renderer>();
        // Picks the first renderer on the door or its children whose material has the dissolve
        // property; renderers without a material are passed over.
        const auto fog = std::ranges::find_if(renderers, [](const Ref<Renderer>& renderer) {
            return renderer->SharedMaterial() && renderer->SharedMaterial()->Properties.Has(DissolveAmountId);
        });
        if (fog == renderers.end())
            return Log::Warning("Dungeon door has no fog material with _DissolveAmount.");

        // Works on the renderer's own copy, so other doors sharing the material do not fade with
        // it.
        _fogMaterial = (*fog)->OwnMaterial();
        const Ref<NavObstacle> obstacle = GetComponent<NavObstacle>();
        // Applies each step of the fade and clears the path before it ends. With the default 0.8,
        // a start at 0 and one second of InOutSine, the obstacle goes off about 0.7 seconds after
        // the delay.
        const auto dissolve = [this, obstacle](float amount) {
            _fogMaterial->Properties.SetFloat(DissolveAmountId, amount);
            if (obstacle && obstacle->IsEnabled() && amount >= m_NavMeshDisableAtDissolve)
                obstacle->SetEnabled(false);
        };
        // The fade starts from the material's present amount, which need not be 0.
        const auto current = [this] { return _fogMaterial->Properties.GetFloat(DissolveAmountId); };
        _dissolveTween = Tween::To(this, current, dissolve, 1.f, m_Duration)
                             .SetDelay(m_Delay)
                             .SetEase(Ease::InOutSine)
                             .OnComplete(this, [this] { SetObjectActive(false); });
    }

private:
    // The copy belongs to the renderer and goes with it.
    void OnDestroy() override { _dissolveTween.Kill(); }

    float m_Duration = 1;
    float m_Delay = 0;
    float m_NavMeshDisableAtDissolve = 0.8f;

    Ref<Material> _fogMaterial;
    // Kept so that OnDestroy can stop a fade still under way.
    Tween _dissolveTween;
};

REGISTER(DungeonBridgeBlocker, m_Bridge, m_TargetAngle, m_Duration, m_Delay);
REGISTER(DungeonDoorDissolve, m_Duration, m_Delay, m_NavMeshDisableAtDissolve);

} // namespace Pelanor
