/*
 * Declares the diary's pages and the sections they are made of. A tab reaches its sections through
 * IDiarySection alone, so refreshing, reward checks and scrolling are written once in DiaryTab,
 * while the enemy and item tabs decide how Sections is filled. Their Init has to run before those
 * shared methods have anything to work on, and UnInit has to end the subscriptions that Init made.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"
#include "game/data/areas/AreaCollectionData.h"
#include "game/data/areas/AreaId.h"
#include "game/progression/diary/DiaryCardView.h"
#include "game/progression/diary/DiaryCollection.h"
#include "game/ui/tabs/SimpleTabHandler.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

class DiaryCollection;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;
// Named ahead because ItemDiaryTab refers to it, while its own Setup needs the info struct nested
// in ItemDiaryTab, which must therefore be defined first.
class ItemSection;

/// A titled group of cards on a diary tab.
struct IDiarySection {
    virtual ~IDiarySection() = default;

    /// Switched-off cards too.
    virtual void RefreshAllCards() = 0;
    virtual bool HasClaimableReward() const = 0;
    // The place to scroll to when this section has a reward.
    virtual Ref<RectTransform> SectionRectTransform() const = 0;
};

/// The creatures of one area, bosses apart.
class AreaSection : public Component, public IDiarySection {
    ENGINE_TYPE(AreaSection, Component)

public:
    void Setup(ChapterId chapter, int areaNumber, const AreaCollectionData::AreaData& area,
               Ref<DiaryCollection> diaryCollection);
    void RefreshAllCards() override;
    bool HasClaimableReward() const override;
    Ref<RectTransform> SectionRectTransform() const override { return RectOf(this); }

private:
    // The flag picks the enemies, so the card list, template, container and group passed along
    // must belong to the same half, normal or boss.
    void SetupCards(std::vector<Ref<EnemyDiaryCardView>>& cards, const Prefab<EnemyDiaryCardView>& cardTemplate,
                    Ref<Transform> container, Ref<SceneObject> group, bool bosses);

    Prefab<EnemyDiaryCardView> m_NormalCardTemplate, m_BossCardTemplate;
    Ref<Text> m_Title;
    Ref<Transform> m_Container, m_BossContainer;
    // Switched on or off as a whole; the cards themselves are created under the two transforms
    // above.
    Ref<SceneObject> m_NormalCardsContainer, m_BossCardsContainer;
    /// Only ever growing; cards that are not needed are switched off.
    std::vector<Ref<EnemyDiaryCardView>> m_NormalCards, m_BossCards;
    LocalizedString LocalizedChapter, LocalizedArea;

    Ref<DiaryCollection> _diaryCollection;
    // Not owned, and null until Setup. It points into the area data passed there.
    const AreaCollectionData::AreaData* _area = nullptr;
};

/// A scrolling page of sections.
class DiaryTab : public SimpleTab {
    ENGINE_TYPE(DiaryTab, SimpleTab)

public:
    bool HasClaimableReward() const;
    void ScrollToProperSection();
    void ScrollToSection(Ref<RectTransform> scrollRect);
    void ResetScroll();
    void RefreshAllCards();
    void Show() override;

protected:
    Ref<ScrollView> m_ScrollRect;

public:
    /// A subject's progress changed while the tab was open.
    Event<DiaryInfoData&> OnUpdate;
    // Filled by the derived tab's Init. The order matters, as ScrollToProperSection stops at the
    // first section with a reward.
    std::vector<Ref<IDiarySection>> Sections;

private:
    Routine ScrollAfterAFrame(Ref<RectTransform> scrollRect);
};

class EnemyDiaryTab : public DiaryTab {
    ENGINE_TYPE(EnemyDiaryTab, DiaryTab)

public:
    void Init();
    void UnInit();

private:
    void OnCreate() override;
    void OnKillRecorded(Ref<EnemyEntityData> enemy);
    Routine RebuildContentLater();

    Ref<DiaryCollection> m_EnemyDiaryCollection;
    /// At least one is placed; the first is copied for further areas.
    std::vector<Ref<AreaSection>> m_AreaSections;
    Ref<Transform> m_Content;
};

class ItemDiaryTab : public DiaryTab {
    ENGINE_TYPE(ItemDiaryTab, DiaryTab)

public:
    struct ItemSectionInfo {
        std::string m_SectionName;
        /// Used when set.
        LocalizedString m_LocalizedSectionName;
        // Gives the section its cards, and is searched by item when a record changes.
        Ref<DiaryCollection> m_DiaryCollection;
        FIELDS(m_SectionName, m_LocalizedSectionName, m_DiaryCollection)
    };

    void Init();
    void UnInit();

private:
    void RefreshItem(Ref<ItemData> item);

    // Matched with the placed sections by position: info 0 fills section 0, so the order of either
    // list decides where a group appears.
    std::vector<ItemSectionInfo> m_ItemSectionsInfo;
    /// One for each info.
    std::vector<Ref<ItemSection>> m_ItemSections;
};

/// One group of gear.
class ItemSection : public Component, public IDiarySection {
    ENGINE_TYPE(ItemSection, Component)

public:
    void Setup(const ItemDiaryTab::ItemSectionInfo& sectionInfo);
    void RefreshAllCards() override;
    bool HasClaimableReward() const override;
    Ref<RectTransform> SectionRectTransform() const override { return RectOf(this); }

private:
    Prefab<ItemDiaryCardView> m_CardTemplate;
    Ref<Text> m_Title;
    Ref<Transform> m_Container;
    /// Only ever growing.
    std::vector<Ref<ItemDiaryCardView>> m_NormalCards;

    Ref<DiaryCollection> _equipmentDiaryCollection;
};

} // namespace Pelanor
