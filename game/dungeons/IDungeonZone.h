#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;

/// What a run needs to know of a zone that spawns its enemies. The run holds zones through this rather than the
/// enemy zone itself, so that its rules can be tested without spawning any enemy.
struct IDungeonZone {
    virtual ~IDungeonZone() = default;

    /// Every enemy that it will ever spawn.
    virtual int Count() const = 0;
    virtual bool IsBoss() const = 0;
    virtual int RegularWeight() const = 0;
    virtual int PrimaryWeight() const = 0;
    virtual std::vector<Ref<Entity>> LivingEnemies() const = 0;

    /// The zones that exist, in order of creation.
    static const std::vector<Ref<IDungeonZone>>& Loaded() { return LoadedZones; }

protected:
    /// A zone adds itself when created and leaves when destroyed.
    static inline std::vector<Ref<IDungeonZone>> LoadedZones;
};

} // namespace Pelanor
