#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/progression/diary/DiaryCardView.h"
#include "game/progression/diary/DiaryCollection.h"
#include "game/ui/tabs/SimpleTabHandler.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

class DiaryCardView;
class DiaryCollection;
class EnemyEntityData;
class ItemData;

/// A titled group of cards: the creatures of an area, or a kind of gear.
class DiarySection : public Component {
    ENGINE_TYPE(DiarySection, Component)

public:
    void SetTitle(std::string title);
    void AddCard(const Prefab<DiaryCardView>& card, DiaryInfoData& entry, bool isBoss = false);
    void RefreshAllCards() const;
    bool HasClaimableReward() const;

private:
    Ref<Text> m_Title;
    Ref<Transform> m_Container, m_BossContainer;
    std::vector<Ref<DiaryCardView>> _cards;
};

/// A scrolling page of sections.
class DiaryTab : public SimpleTab {
    ENGINE_TYPE(DiaryTab, SimpleTab)

public:
    virtual void Init() = 0;
    virtual void UnInit() {}
    void Show() override;
    void RefreshAllCards();
    bool HasClaimableReward() const { return FirstClaimableSection() != nullptr; }
    void ScrollToProperSection();
    int CountClaimableSteps() const;

    /// A subject's progress changed while the tab was open.
    Event<DiaryInfoData&> OnUpdate;

protected:
    Ref<DiarySection> AddSection(std::string title);

    Prefab<DiaryCardView> m_CardTemplate;
    std::vector<Ref<DiaryCollection>> _collections;

private:
    Ref<DiarySection> FirstClaimableSection() const;

    Ref<ScrollView> m_ScrollRect;
    Prefab<DiarySection> m_SectionTemplate;
    std::vector<Ref<DiarySection>> _sections;
};

class EnemyDiaryTab : public DiaryTab {
    ENGINE_TYPE(EnemyDiaryTab, DiaryTab)

    void Init() override;
    void UnInit() override;
    void OnKillRecorded(Ref<EnemyEntityData> enemy);

    Ref<DiaryCollection> m_EnemyDiaryCollection;
    Prefab<DiaryCardView> m_BossCardTemplate;
    LocalizedString LocalizedChapter, LocalizedArea;
};

class ItemDiaryTab : public DiaryTab {
    ENGINE_TYPE(ItemDiaryTab, DiaryTab)

    struct ItemSectionInfo {
        LocalizedString m_LocalizedSectionName;
        Ref<DiaryCollection> m_DiaryCollection;
        FIELDS(m_LocalizedSectionName, m_DiaryCollection)
    };

    void Init() override;
    void UnInit() override;
    void RefreshItem(Ref<ItemData> item);

    std::vector<ItemSectionInfo> m_ItemSectionsInfo;
};

} // namespace Pelanor
