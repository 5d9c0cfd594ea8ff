/*
 * Turns the crab's approach to an entrance into a discovered dungeon and, on a button click, an
 * open hub screen. Both steps go through Discover, which resolves m_Dungeon to the dungeon
 * registered with the manager. Enabled entrances list themselves in Loaded, which Find searches.
 */
#include "game/dungeons/world/DungeonEntrance.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/audio/AudioManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/screens/DungeonHubUI.h"
#include "game/dungeons/world/DungeonRoom.h"

namespace Pelanor::Dungeon {

REGISTER(DungeonEntrance, m_Dungeon, m_ExitPoint);

Ref<DungeonEntrance> DungeonEntrance::Find(Ref<DungeonLevel> dungeon)
{
    // Dungeons match by name, so two separate objects for the same dungeon still count as equal. A
    // null dungeon matches nothing.
    for (const Ref<DungeonEntrance>& entrance : Loaded)
        if (dungeon && entrance && entrance->m_Dungeon && entrance->m_Dungeon->Name() == dungeon->Name())
            return entrance;
    return {};
}

void DungeonEntrance::OnEnable()
{
    Base::OnEnable();
    Loaded.push_back(this);
}

void DungeonEntrance::OnDisable()
{
    Base::OnDisable();
    RemoveFirst(Loaded, this);
}

Ref<DungeonLevel> DungeonEntrance::Discover() const
{
    const Ref<DungeonLevel> dungeon = DungeonManager::Instance->FindRegisteredDungeon(m_Dungeon);
    if (dungeon)
        DungeonManager::Instance->DiscoverDungeon(dungeon);
    else
        Log::Error("[DungeonEntrance] '{}' is not registered on the Dungeon Manager.",
                   m_Dungeon ? m_Dungeon->Name() : "");
    return dungeon;
}

void DungeonEntrance::OnPlayerEntered(Ref<SceneObject> trigger, Ref<Collider> other)
{
    if (!DungeonRoom::BelongsToCrab(other) || !Discover())
        return;
    // The crab may touch the trigger with several colliders. With two, the first makes the size 1
    // and is passed to the base class, the second makes it 2 and is not; OnPlayerExited likewise
    // waits until both are out.
    AddUnique(_playerCollidersInside, other);
    if (_playerCollidersInside.size() == 1)
        Base::OnPlayerEntered(trigger, other);
}

void DungeonEntrance::OnPlayerExited(Ref<SceneObject> trigger, Ref<Collider> other)
{
    if (!DungeonRoom::BelongsToCrab(other))
        return;
    RemoveFirst(_playerCollidersInside, other);
    if (!_playerCollidersInside.empty())
        return;
    Base::OnPlayerExited(trigger, other);
    // Walking away leaves a hub alone that was not opened from this dungeon's entrance.
    if (DungeonHubUI::Instance() && DungeonHubUI::Instance()->IsOpenFromEntranceOf(m_Dungeon))
        DungeonHubUI::Instance()->Close();
}

void DungeonEntrance::OnInteractButtonClick()
{
    AudioManager::ButtonClick();
    if (!DungeonManager::Instance->CanSwitch() || UINavigator::Instance->IsAnyFullFocusUIOpen(UIViewId::DungeonHubUI))
        return;
    const Ref<DungeonHubUI> hub = DungeonHubUI::Ensure();
    if (!hub)
        return Log::Error("[DungeonEntrance] The Dungeon Hub button is not in the loaded scenes.");
    if (const Ref<DungeonLevel> dungeon = Discover())
        hub->Open(dungeon, DungeonHubOpenSource::Entrance);
}

void DungeonEntrance::Validate(Problems& problems) const
{
    if (!m_Dungeon)
        problems.Error("Dungeon is not set.");
    if (!m_ExitPoint)
        problems.Error("Exit point is not set.");
}

} // namespace Pelanor::Dungeon
