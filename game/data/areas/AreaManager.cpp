/*
 * Looks up areas and sub-areas in per-chapter tables and answers questions about unlocking,
 * display and naming from them. Lookups narrow step by step: a chapter gives its list, the list
 * gives an area by number, and the area gives a sub-area by index. A missing step yields an empty
 * list or a null pointer, which the public queries turn into a default. Unlock checks compare an
 * area's level with the one PlayerLevelManager reports, so its instance must exist by then.
 */
#include "game/data/areas/AreaManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/world/areas/Area.h"

namespace Pelanor {

REGISTER(AreaManager, ChapterAreas);
REGISTER(ChapterAreaData, Areas);

void AreaManager::BeforeSingletonEnabled() { Log::Info("[AreaManager] Enabling the area manager singleton"); }

void AreaManager::OnSingletonEnabled() { Log::Info("Area Manager Initialized"); }

ChapterId AreaManager::CurrentChapterId()
{
    return LevelManager::Instance ? LevelManager::Instance->CurrentChapterId() : ChapterId::Chapter1;
}

// Returns a reference, so the fallback has to outlive the call, which the static empty list does.
// A chapter whose entry holds no asset is treated like one without an entry.
const std::vector<AreaManager::AreaData>& AreaManager::GetAreas(ChapterId chapter) const
{
    const Ref<ChapterAreaData> data = ChapterAreas.ValueOr(chapter);
    return data ? data->Areas : EmptyAreas;
}

const AreaManager::AreaData* AreaManager::FindArea(ChapterId chapter, int areaNumber) const
{
    const std::vector<AreaData>& areas = GetAreas(chapter);
    // Goes by the stored number and not by position, so gaps in the numbering do not shift the
    // result.
    const auto found = std::ranges::find(areas, areaNumber, &AreaData::AreaNumber);
    return found == areas.end() ? nullptr : &*found;
}

const AreaManager::SubAreaInfo* AreaManager::FindSubArea(SubAreaId id) const
{
    const AreaData* area = FindArea(id.Chapter, id.AreaNumber);
    // Index 0 means the whole area and is rejected here, which lets callers fall back to the area
    // itself. With 3 sub-areas, 1 to 3 pass and map to places 0 to 2.
    if (!area || id.SubAreaIndex < 1 || id.SubAreaIndex > Count(area->SubAreas))
        return nullptr;
    return &area->SubAreas[id.SubAreaIndex - 1];
}

bool AreaManager::IsUnlocked(AreaId id) const
{
    return PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= GetXpLevelForUnlock(id);
}

int AreaManager::GetXpLevelForUnlock(AreaId id) const
{
    const AreaData* area = FindArea(id.Chapter, id.AreaNumber);
    return area ? area->UnlockLevelNumber : 0;
}

int AreaManager::GetLatestUnlockedAreaNumber() const
{
    int latest = 0;
    for (const AreaData& area : CurrentAreas()) {
        // Stops at the first locked area even if a later one needs less: with unlock levels 1, 5,
        // 3 and a player at level 4, the answer is area 1.
        if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() < area.UnlockLevelNumber)
            break;
        latest = area.AreaNumber;
    }
    return latest;
}

AreaManager::AreaDetail AreaManager::GetAreaDetail(SubAreaId id) const
{
    if (const SubAreaInfo* subArea = FindSubArea(id))
        return subArea->Area;
    const AreaData* area = FindArea(id.Chapter, id.AreaNumber);
    return area ? area->Area : AreaDetail();
}

bool AreaManager::ShouldShowInAreaPopup(SubAreaId id) const
{
    const SubAreaInfo* subArea = FindSubArea(id);
    // Whole areas and unknown sub-areas are shown. A sub-area that exists is hidden unless its
    // flag is set.
    return !subArea || subArea->ShowInAreaPopupUI;
}

std::string AreaManager::GetDisplayName(SubAreaId id)
{
    if (id.IsNone())
        return "None";
    const std::string area = GetDisplayName(id.Area());
    return id.IsWhole() ? area + " - Main" : fmt::format("{} - SubArea {}", area, id.SubAreaIndex);
}

std::string AreaManager::GetAreaName(Ref<SceneObject> object)
{
    const Ref<Area> area = object ? object->GetComponentInParent<Area>() : nullptr;
    return area ? area->Name() : std::string();
}

std::vector<AreaId> AreaManager::GetAllAreaIds() const
{
    std::vector<AreaId> ids;
    // The areas come from GetAreas and not from data, so a chapter entry without an asset adds
    // nothing instead of being dereferenced.
    for (const auto& [chapter, data] : ChapterAreas)
        for (const AreaData& area : GetAreas(chapter))
            ids.push_back({chapter, area.AreaNumber});
    return ids;
}

std::vector<SubAreaId> AreaManager::GetAllSubAreaIds() const
{
    // None leads the list. Each area then gives its whole-area id, index 0, before its sub-areas,
    // so 2 sub-areas make 3 ids.
    std::vector<SubAreaId> ids{SubAreaId::None};
    for (const auto& [chapter, data] : ChapterAreas)
        for (const AreaData& area : GetAreas(chapter))
            for (int index = 0; index <= Count(area.SubAreas); ++index)
                ids.push_back({chapter, area.AreaNumber, index});
    return ids;
}

void ChapterAreaData::Validate(Problems& problems) const
{
    // Numbers must run from 1 without gaps, in list order: areas numbered 1, 3 give one error, for
    // place 2.
    for (int i = 0; i < Count(Areas); ++i)
        if (Areas[i].AreaNumber != i + 1)
            problems.Error("the area in place {} has the number {}", i + 1, Areas[i].AreaNumber);
}

} // namespace Pelanor
