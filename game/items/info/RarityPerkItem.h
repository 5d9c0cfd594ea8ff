#pragma once

#include "game/items/inventory/ItemRuntimeData.h"

namespace Engine {
class Image;
class LayoutGroup;
class Text;
} // namespace Engine

namespace Pelanor {

namespace ItemInventorySystem {

/// The row of one rarity's perk.
class RarityPerkItem : public Component {
    ENGINE_TYPE(RarityPerkItem, Component)

public:
    void Init(Rarity rarity, const RarityPerkInfo& perk, bool active);
    /// Lays the row out at once, for a caller that measures it in the same frame.
    void RebuildLayout();

private:
    Ref<Image> m_PerkIcon;
    Ref<Text> m_PerkActiveText, m_PerkInactiveText;
    OptionalRef<LayoutGroup> m_LayoutGroup;
};

} // namespace ItemInventorySystem

using ItemInventorySystem::RarityPerkItem;

/// Lists an item's perks, with those that it has not reached dimmed.
class RarityPerkItemSetup : public Component {
    ENGINE_TYPE(RarityPerkItemSetup, Component)

public:
    void Init(const ItemRuntimeData& item);
    /// Takes the rows from the children, for whoever lays the popup out.
    void GetRarityPerkItems();

private:
    Routine RebuildRows();

    std::vector<Ref<RarityPerkItem>> m_PerkItems;
    OptionalRef<LayoutGroup> m_GradeSkillContainer;
    RoutineHandle _rebuildRows;
};

} // namespace Pelanor
