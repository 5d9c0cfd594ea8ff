/*
 * Shows an item's rarity perks as a list of rows. RarityPerkItemSetup walks the rarities in order,
 * gives each existing perk the next free row and later refreshes the layout, while RarityPerkItem
 * draws one row in its active or inactive style.
 */
#include "game/items/info/RarityPerkItem.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"

namespace Pelanor {

namespace ItemInventorySystem {

REGISTER(RarityPerkItem, m_PerkIcon, m_PerkActiveText, m_PerkInactiveText, m_LayoutGroup);

void RarityPerkItem::Init(Rarity rarity, const RarityPerkInfo& perk, bool active)
{
    const RarityPerkSprites icons =
        ItemCollection::Instance->ItemCharacteristicsIconProvider->GetRarityPerkUIStyle(rarity);
    m_PerkIcon->SetSprite(active ? icons.m_ActiveIcon : icons.m_InactiveIcon);
    const std::string description = perk.GetDescription(active);
    // Both texts get the same description and only one is visible, so the active and inactive
    // styles need no restyling at run time.
    m_PerkActiveText->SetText(description);
    m_PerkInactiveText->SetText(description);
    m_PerkActiveText->SetObjectActive(active);
    m_PerkInactiveText->SetObjectActive(!active);
}

void RarityPerkItem::RebuildLayout()
{
    if (m_LayoutGroup)
        Layout::RebuildNow(RectOf(m_LayoutGroup));
}

} // namespace ItemInventorySystem

REGISTER(RarityPerkItemSetup, m_PerkItems, m_GradeSkillContainer);

void RarityPerkItemSetup::Init(const ItemRuntimeData& item)
{
    for (const Ref<RarityPerkItem>& row : m_PerkItems)
        row->SetObjectActive(false);
    // The row advances only when a perk is shown, so gaps close up: perks on the first and third
    // rarity fill rows 0 and 1. Perks beyond the last row are skipped. A perk is active when its
    // rarity does not exceed the item's.
    auto row = m_PerkItems.begin();
    for (const Rarity rarity : EnumValues<Rarity>()) {
        const RarityPerkInfo& perk = item.ItemDataReference->m_RarityPerks.GetRarityPerk(rarity);
        if (perk.RarityType == RarityPerkType::None || row == m_PerkItems.end())
            continue;
        (*row)->Init(rarity, perk, rarity <= item.m_Rarity);
        (*row++)->SetObjectActive(true);
    }
    _rebuildRows.Stop();
    _rebuildRows = StartBound(RebuildRows());
}

void RarityPerkItemSetup::GetRarityPerkItems()
{
    m_PerkItems = GetComponentsInChildren<RarityPerkItem>(Inactive::Include);
}

Routine RarityPerkItemSetup::RebuildRows()
{
    // The texts settle their sizes over the first frames.
    co_await Frames(3);
    for (const Ref<RarityPerkItem>& row : m_PerkItems)
        row->RebuildLayout();
    // The container is refreshed a little later, when the rows have taken their new sizes.
    co_await Frames(2);
    if (m_GradeSkillContainer)
        m_GradeSkillContainer->MarkDirty();
}

} // namespace Pelanor
