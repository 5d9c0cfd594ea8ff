/*
 * Fills the diary's pages with cards and keeps them current. A tab's Init hands its data to its
 * sections, which reuse or create a card for each subject and switch off the spare ones; from then
 * until UnInit the tab listens for kills or received items. A record change redraws only the card
 * of the matching entry and is passed on through OnUpdate. Changes that arrive while the tab is
 * inactive are dropped, so its cards have to be refreshed before it is shown again. Questions
 * about claimable rewards run down from tab to section to card.
 */
#include "game/progression/diary/DiaryTab.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

#include <algorithm>

namespace Pelanor {

REGISTER(AreaSection, m_NormalCardTemplate, m_BossCardTemplate, m_Title, m_Container, m_BossContainer,
         m_NormalCardsContainer, m_BossCardsContainer, LocalizedChapter, LocalizedArea);
REGISTER(ItemSection, m_CardTemplate, m_Title, m_Container);
REGISTER(DiaryTab, m_ScrollRect);
REGISTER(EnemyDiaryTab, m_EnemyDiaryCollection, m_AreaSections, m_Content);
REGISTER(ItemDiaryTab, m_ItemSectionsInfo, m_ItemSections);

namespace {

template<class Card>
void RefreshCards(const std::vector<Ref<Card>>& cards)
{
    for (const Ref<Card>& card : cards)
        card->RefreshUI();
}

template<class Card>
bool AnyClaimable(const std::vector<Ref<Card>>& cards)
{
    // An empty list gives false, so a section without cards has nothing to claim.
    return std::ranges::any_of(cards, [](const Ref<Card>& card) { return card->CanClaimNow(); });
}

} // namespace

// Sections

void AreaSection::Setup(ChapterId chapter, int areaNumber, const AreaCollectionData::AreaData& area,
                        Ref<DiaryCollection> diaryCollection)
{
    // SetupCards reads both members, so they are set before it runs. The area is pointed to, not
    // copied.
    _area = &area;
    _diaryCollection = diaryCollection;
    // With the words "Chapter" and "Area", chapter number 2 and area 3 give "Chapter 2: Area 3".
    m_Title->SetText(fmt::format("{} {}: ", LocalizedChapter.Get(), ChapterNumber(chapter)) +
                     fmt::format("{} {}", LocalizedArea.Get(), areaNumber));
    SetupCards(m_NormalCards, m_NormalCardTemplate, m_Container, m_NormalCardsContainer, false);
    SetupCards(m_BossCards, m_BossCardTemplate, m_BossContainer, m_BossCardsContainer, true);
}

// Runs once for the normal enemies and once for the bosses. Cards are reused by position: with
// three cards from an earlier setup and two kinds now, none is created, the first two are set up
// again and the third is switched off.
void AreaSection::SetupCards(std::vector<Ref<EnemyDiaryCardView>>& cards,
                             const Prefab<EnemyDiaryCardView>& cardTemplate, Ref<Transform> container,
                             Ref<SceneObject> group, bool bosses)
{
    std::vector<Ref<EnemyEntityData>> kinds;
    for (const Ref<EnemyEntityData>& enemy : _area->EnemyEntities)
        if (enemy->m_IsBossEntity == bosses)
            kinds.push_back(enemy);
    while (cards.size() < kinds.size())
        cards.push_back(Instantiate(cardTemplate, container));
    for (int i = 0; i < Count(cards); ++i) {
        // Null covers two cases, a spare card past the last kind and a kind without an entry. Both
        // leave the card off, but only the second is logged.
        DiaryInfoData* entry = InRange(kinds, i) ? _diaryCollection->Data.ValueOr(kinds[i]) : nullptr;
        // A kind the collection lacks would otherwise fail the lookup; its card stays off.
        if (InRange(kinds, i) && !entry)
            Log::Error("The diary has no entry for {}.", kinds[i]->Name());
        cards[i]->SetObjectActive(entry != nullptr);
        if (entry)
            cards[i]->Setup(*entry);
    }
    // Goes by the kinds in the area, not by the entries found for them.
    group->SetActive(!kinds.empty());
}

void AreaSection::RefreshAllCards()
{
    RefreshCards(m_NormalCards);
    RefreshCards(m_BossCards);
}

bool AreaSection::HasClaimableReward() const { return AnyClaimable(m_NormalCards) || AnyClaimable(m_BossCards); }

void ItemSection::Setup(const ItemDiaryTab::ItemSectionInfo& sectionInfo)
{
    m_Title->SetText(sectionInfo.m_LocalizedSectionName ? sectionInfo.m_LocalizedSectionName.Get()
                                                        : sectionInfo.m_SectionName);
    _equipmentDiaryCollection = sectionInfo.m_DiaryCollection;
    const auto& entries = _equipmentDiaryCollection->Data;
    while (m_NormalCards.size() < entries.size())
        m_NormalCards.push_back(Instantiate(m_CardTemplate, m_Container));
    // The index runs on from the filled cards into the spare ones: with five cards and three
    // entries, cards 0 to 2 are filled, and 3 and 4 are switched off below.
    int i = 0;
    for (const auto& [subject, entry] : entries) {
        m_NormalCards[i]->Setup(*entry);
        m_NormalCards[i++]->SetObjectActive(true);
    }
    for (; i < Count(m_NormalCards); ++i)
        m_NormalCards[i]->SetObjectActive(false);
}

void ItemSection::RefreshAllCards() { RefreshCards(m_NormalCards); }

bool ItemSection::HasClaimableReward() const { return AnyClaimable(m_NormalCards); }

// Tabs

void DiaryTab::Show()
{
    SimpleTab::Show();
    // Each showing starts from the same position, not from where the page was left.
    ResetScroll();
}

void DiaryTab::ResetScroll() { m_ScrollRect->SetVerticalPosition(1); }

void DiaryTab::RefreshAllCards()
{
    for (const Ref<IDiarySection>& section : Sections)
        section->RefreshAllCards();
}

bool DiaryTab::HasClaimableReward() const
{
    return std::ranges::any_of(Sections,
                               [](const Ref<IDiarySection>& section) { return section->HasClaimableReward(); });
}

void DiaryTab::ScrollToProperSection()
{
    // Takes the first match in the order of Sections. Without one the page stays where it is.
    for (const Ref<IDiarySection>& section : Sections)
        if (section->HasClaimableReward())
            return ScrollToSection(section->SectionRectTransform());
}

void DiaryTab::ScrollToSection(Ref<RectTransform> scrollRect)
{
    // Returns at once; the scrolling itself runs in a routine over the following frames.
    if (scrollRect)
        StartRoutine(ScrollAfterAFrame(scrollRect));
}

Routine DiaryTab::ScrollAfterAFrame(Ref<RectTransform> scrollRect)
{
    // The sections' sizes settle in the frame after they are shown.
    co_await NextFrame();
    co_await ScrollViewFocusFunctions::FocusOnItemRoutine(m_ScrollRect, scrollRect, 2);
}

void EnemyDiaryTab::OnCreate()
{
    DiaryTab::OnCreate();
    StartRoutine(RebuildContentLater());
}

Routine EnemyDiaryTab::RebuildContentLater()
{
    co_await Frames(3);
    Layout::MarkForRebuild(RectOf(m_Content));
}

void EnemyDiaryTab::Init()
{
    const AreaCollectionData::AreaDictionary& areas = DiaryManager::Instance->m_AreaCollection->Areas();
    std::vector<AreaId> ids;
    for (const auto& [id, area] : areas)
        ids.push_back(id);
    // Sections are filled by position, so this order is the order on the page, whatever order the
    // dictionary gives.
    std::ranges::stable_sort(ids);

    // Without a placed section there is nothing to copy, and the tab stays empty.
    while (!m_AreaSections.empty() && m_AreaSections.size() < ids.size())
        m_AreaSections.push_back(Instantiate(m_AreaSections.front(), m_Content));
    // Holds only the sections in use, which keeps the spare ones out of refreshing, reward checks
    // and scrolling. With two placed sections and one area, the second is switched off and not
    // listed.
    Sections.clear();
    for (int i = 0; i < Count(m_AreaSections); ++i) {
        const Ref<AreaSection> section = m_AreaSections[i];
        section->SetObjectActive(InRange(ids, i));
        if (!InRange(ids, i))
            continue;
        section->Setup(ids[i].Chapter, ids[i].AreaNumber, areas.at(ids[i]), m_EnemyDiaryCollection);
        Sections.push_back(section);
    }
    GameplayRecords::Instance->OnKillCountRecordUpdated.Subscribe(this, &EnemyDiaryTab::OnKillRecorded);
}

void EnemyDiaryTab::OnKillRecorded(Ref<EnemyEntityData> enemy)
{
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    if (DiaryInfoData* entry = m_EnemyDiaryCollection->Data.ValueOr(enemy)) {
        // An entry may have no view at the moment; listeners of OnUpdate are told all the same.
        if (entry->View)
            entry->View->RefreshUI();
        OnUpdate.Raise(*entry);
    }
}

void EnemyDiaryTab::UnInit() { GameplayRecords::Instance->OnKillCountRecordUpdated.UnsubscribeAll(this); }

void ItemDiaryTab::Init()
{
    // A section without an info is listed too, but it gets no cards and so never reports a reward.
    Sections.assign(m_ItemSections.begin(), m_ItemSections.end());
    // An info without its placed section is skipped rather than read past the list.
    for (int i = 0; i < Count(m_ItemSectionsInfo); ++i)
        if (InRange(m_ItemSections, i))
            m_ItemSections[i]->Setup(m_ItemSectionsInfo[i]);
    // Both subscriptions end in RefreshItem, which reads the current state again, so being called
    // twice for one item does no harm to the card.
    GameplayRecords::Instance->OnItemReceivedRecordUpdated.Subscribe(this, &ItemDiaryTab::RefreshItem);
    if (ItemInventory::Instance)
        ItemInventory::Instance->ItemAddedEvent.Subscribe(
            this, [this](const ItemAddedEventArgs& added) { RefreshItem(added.Item->ItemDataReference); });
}

void ItemDiaryTab::RefreshItem(Ref<ItemData> item)
{
    if (!item || !GetSceneObject()->IsActiveInHierarchy())
        return;
    // The search goes on after a match, so an item listed in several collections is refreshed and
    // reported for each of them.
    for (const ItemSectionInfo& info : m_ItemSectionsInfo)
        if (DiaryInfoData* entry = info.m_DiaryCollection->Data.ValueOr(item)) {
            if (entry->View)
                entry->View->RefreshUI();
            OnUpdate.Raise(*entry);
        }
}

void ItemDiaryTab::UnInit()
{
    // Subscriptions are kept under this tab as their owner, which is how the lambda given to the
    // inventory is removed as well.
    GameplayRecords::Instance->OnItemReceivedRecordUpdated.UnsubscribeAll(this);
    if (ItemInventory::Instance)
        ItemInventory::Instance->ItemAddedEvent.UnsubscribeAll(this);
}

} // namespace Pelanor
