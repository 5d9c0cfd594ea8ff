#include "game/progression/diary/DiaryTab.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "game/data/areas/AreaCollectionData.h"
#include "game/data/areas/AreaId.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

#include <algorithm>

namespace Pelanor {

REGISTER(DiarySection, m_Title, m_Container, m_BossContainer);
REGISTER(DiaryTab, m_CardTemplate, m_ScrollRect, m_SectionTemplate);
REGISTER(EnemyDiaryTab, m_EnemyDiaryCollection, m_BossCardTemplate, LocalizedChapter, LocalizedArea);
REGISTER(ItemDiaryTab, m_ItemSectionsInfo);

void DiarySection::SetTitle(std::string title) { m_Title->SetText(std::move(title)); }

void DiarySection::AddCard(const Prefab<DiaryCardView>& card, DiaryInfoData& entry, bool isBoss)
{
    const Ref<Transform> group = isBoss ? m_BossContainer : m_Container;
    group->SetObjectActive(true);
    _cards.push_back(Instantiate(card, group));
    _cards.back()->Setup(entry);
}

void DiarySection::RefreshAllCards() const
{
    for (const Ref<DiaryCardView>& card : _cards)
        card->RefreshUI();
}

bool DiarySection::HasClaimableReward() const
{
    return std::ranges::any_of(_cards, [](const Ref<DiaryCardView>& card) { return card->CanClaimNow(); });
}

Ref<DiarySection> DiaryTab::AddSection(std::string title)
{
    _sections.push_back(Instantiate(m_SectionTemplate, m_ScrollRect->Content));
    _sections.back()->SetTitle(std::move(title));
    return _sections.back();
}

void DiaryTab::Show()
{
    SimpleTab::Show();
    RefreshAllCards();
    m_ScrollRect->SetVerticalPosition(1);
}

void DiaryTab::RefreshAllCards()
{
    for (const Ref<DiarySection>& section : _sections)
        section->RefreshAllCards();
}

int DiaryTab::CountClaimableSteps() const
{
    int steps = 0;
    for (const Ref<DiaryCollection>& collection : _collections)
        for (const DiaryInfoData& entry : collection->DiariesInfo())
            steps += entry.GetNoOfCurrentlyClaimableReward();
    return steps;
}

Ref<DiarySection> DiaryTab::FirstClaimableSection() const
{
    for (const Ref<DiarySection>& section : _sections)
        if (section->HasClaimableReward())
            return section;
    return nullptr;
}

void DiaryTab::ScrollToProperSection()
{
    if (const Ref<DiarySection> section = FirstClaimableSection())
        StartRoutine(ScrollViewFocusFunctions::FocusOnItemRoutine(m_ScrollRect, RectOf(section), 2));
}

void EnemyDiaryTab::Init()
{
    _collections = {m_EnemyDiaryCollection};
    const AreaCollectionData::AreaDictionary& areas = DiaryManager::Instance->m_AreaCollection->Areas();
    std::vector<AreaId> ids;
    for (const auto& [id, area] : areas)
        ids.push_back(id);
    std::ranges::sort(ids);

    for (const AreaId& id : ids) {
        const Ref<DiarySection> section = AddSection(fmt::format(
            "{} {}: {} {}", LocalizedChapter.Get(), ChapterNumber(id.Chapter), LocalizedArea.Get(), id.AreaNumber));
        for (const Ref<EnemyEntityData>& enemy : areas.at(id).EnemyEntities) {
            if (DiaryInfoData* entry = m_EnemyDiaryCollection->Data.ValueOr(enemy))
                section->AddCard(enemy->m_IsBossEntity ? m_BossCardTemplate : m_CardTemplate, *entry,
                                 enemy->m_IsBossEntity);
            else
                Log::Error("The diary has no entry for {}.", enemy->Name());
        }
    }
    GameplayRecords::Instance->OnKillCountRecordUpdated.Subscribe(this, &EnemyDiaryTab::OnKillRecorded);
}

void EnemyDiaryTab::OnKillRecorded(Ref<EnemyEntityData> enemy)
{
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    if (DiaryInfoData* entry = m_EnemyDiaryCollection->Data.ValueOr(enemy)) {
        if (entry->View)
            entry->View->RefreshUI();
        OnUpdate.Raise(*entry);
    }
}

void EnemyDiaryTab::UnInit() { GameplayRecords::Instance->OnKillCountRecordUpdated.UnsubscribeAll(this); }

void ItemDiaryTab::Init()
{
    for (const ItemSectionInfo& info : m_ItemSectionsInfo) {
        _collections.push_back(info.m_DiaryCollection);
        const Ref<DiarySection> section = AddSection(info.m_LocalizedSectionName.Get());
        for (const auto& [subject, entry] : info.m_DiaryCollection->Data)
            section->AddCard(m_CardTemplate, *entry);
    }
    GameplayRecords::Instance->OnItemReceivedRecordUpdated.Subscribe(this, &ItemDiaryTab::RefreshItem);
    if (ItemInventory::Instance)
        ItemInventory::Instance->ItemAddedEvent.Subscribe(
            this, [this](const ItemAddedEventArgs& added) { RefreshItem(added.Item->ItemDataReference); });
}

void ItemDiaryTab::RefreshItem(Ref<ItemData> item)
{
    if (!item || !GetSceneObject()->IsActiveInHierarchy())
        return;
    for (const ItemSectionInfo& info : m_ItemSectionsInfo)
        if (DiaryInfoData* entry = info.m_DiaryCollection->Data.ValueOr(item)) {
            if (entry->View)
                entry->View->RefreshUI();
            OnUpdate.Raise(*entry);
        }
}

void ItemDiaryTab::UnInit()
{
    GameplayRecords::Instance->OnItemReceivedRecordUpdated.UnsubscribeAll(this);
    if (ItemInventory::Instance)
        ItemInventory::Instance->ItemAddedEvent.UnsubscribeAll(this);
}

} // namespace Pelanor
