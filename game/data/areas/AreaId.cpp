/*
 * Builds the readable names of areas and sub-areas, with the chapter, stored from 0, shown one
 * higher.
 */
#include "game/data/areas/AreaId.h"

namespace Pelanor {

std::string AreaId::ToString() const { return fmt::format("Ch{}: Area {}", ChapterNumber(Chapter), AreaNumber); }

std::string SubAreaId::ToString() const
{
    const std::string area = fmt::format("Ch{}_Area{}", ChapterNumber(Chapter), AreaNumber);
    return SubAreaIndex > 0 ? fmt::format("{}_{}", area, SubAreaIndex) : area;
}

} // namespace Pelanor
