/*
 * Registers the terrain's assets and components with the fields that content may set, and reports
 * scatter rules that could not be strewn.
 */
#include "engine/terrain/TerrainArea.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"

namespace Engine {

REGISTER(TerrainPalette, Colors);
REGISTER(ScatterSet, Rules);
REGISTER(TerrainArea, Land, Pools, Shallows, Cliffs, CliffHeight, Grass, Paths, Patches, Palette, Scatter, Clear, Seed);
REGISTER(TerrainClearing, Radius);

// Both checks run for each rule, so a rule without models and with density 0 adds two errors.
void ScatterSet::Validate(Problems& problems) const
{
    for (const ScatterRule& rule : Rules) {
        if (rule.models.empty())
            problems.Error("a scatter rule names no models");
        if (rule.density <= 0 || rule.group < 1 || rule.radius <= 0)
            problems.Error("a scatter rule needs a density, a group and a radius above 0");
    }
}

} // namespace Engine
