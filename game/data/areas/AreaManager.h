#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/data/areas/AreaId.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class ChapterAreaData;

using ChapterAreaDataDictionary = PersistedDictionary<ChapterId, Ref<ChapterAreaData>>;

/// The names, looks and unlock levels of all areas. No lookup fails: an unknown area is unlocked and has no name.
class AreaManager : public ScriptableSingletonBase<AreaManager> {
    ENGINE_TYPE(AreaManager, Asset)

public:
    using AreaId = Pelanor::AreaId;
    using SubAreaId = Pelanor::SubAreaId;

    struct AreaDetail {
        /// An area authored without a key shows its plain name rather than nothing.
        std::string GetLocalizedName() const { return LocalizedAreaName.GetOr(AreaName); }

        std::string AreaName;
        std::string AreaDescription;
        LocalizedString LocalizedAreaName;
        Engine::Color Color;
        OptionalRef<Sprite> Icon;

        FIELDS(AreaName, AreaDescription, LocalizedAreaName, Color, Icon)
    };

    struct SubAreaInfo {
        bool ShowInAreaPopupUI = false;
        AreaDetail Area;

        FIELDS(ShowInAreaPopupUI, Area)
    };

    struct AreaData {
        int AreaNumber = 0;
        int UnlockLevelNumber = 0;
        AreaDetail Area;
        /// Sub-area 1 comes first.
        std::vector<SubAreaInfo> SubAreas;

        FIELDS(AreaNumber, UnlockLevelNumber, Area, SubAreas)
    };

    /// The first chapter until there is a level manager.
    static ChapterId CurrentChapterId();

    const std::vector<AreaData>& GetAreas(ChapterId chapter) const;
    const std::vector<AreaData>& CurrentAreas() const { return GetAreas(CurrentChapterId()); }
    /// Null when there is none.
    const AreaData* FindArea(ChapterId chapter, int areaNumber) const;

    bool IsUnlocked(AreaId id) const;
    int GetXpLevelForUnlock(AreaId id) const;
    /// The last area of the current chapter before the first locked one; 0 for none.
    int GetLatestUnlockedAreaNumber() const;

    AreaDetail GetAreaDetail(SubAreaId id) const;
    bool ShouldShowInAreaPopup(SubAreaId id) const;

    // For developers' eyes

    static std::string GetDisplayName(AreaId id) { return id.ToString(); }
    static std::string GetDisplayName(SubAreaId id);
    /// The name of the area object that it lies under.
    static std::string GetAreaName(Ref<SceneObject> object);
    std::vector<AreaId> GetAllAreaIds() const;
    std::vector<SubAreaId> GetAllSubAreaIds() const;

    ChapterAreaDataDictionary ChapterAreas;
    /// What a chapter without data has.
    static inline const std::vector<AreaData> EmptyAreas;

protected:
    void BeforeSingletonEnabled() override;
    void OnSingletonEnabled() override;

private:
    const SubAreaInfo* FindSubArea(SubAreaId id) const;
};

/// The areas of one chapter, in the order they unlock.
class ChapterAreaData : public Asset {
    ENGINE_TYPE(ChapterAreaData, Asset)

public:
    void Validate(Problems& problems) const override;

    std::vector<AreaManager::AreaData> Areas;
};

} // namespace Pelanor
